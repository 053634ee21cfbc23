#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class Popup;

// One pack on sale: the price text shown on its button (what it pays is the purchase wrapper's).
struct BuyPack {
    const char* priceText;
};

// What tells the gold popup from the money popup.
struct BuyPopupKind {
    const char* layoutFile;
    const char* picturePrefix; // pack i shows picturePrefix + i + ".png"
    const char* currencyIcon;  // the icon made visible in every item
    engine::Color3B priceColour;
    const char* productPrefix; // the store knows pack i as productPrefix + i
    std::array<BuyPack, 3> packs;
    void (*purchase)(int pack); // asks the store for the pack
};

// A dialog offering three packs of gold or money for real money, bought through IapHelper, which pays
// them. When the store reports a success the popup closes. Failures and cancellations change nothing.
// The popup owns it.
class BuyPopup : public PopupController {
public:
    static const BuyPopupKind goldKind;
    static const BuyPopupKind moneyKind;

    ~BuyPopup() override;

    // Hides the popup, then runs the close handler.
    void close();
    Popup* getPopup() const { return popup; }

    // The pack whose buy button was touched last (1 to 3).
    int selectedPack = 1;
    // Set by whoever opened the popup; run after it is hidden.
    std::function<void()> closeHandler;

protected:
    BuyPopup(engine::Node* parent, const BuyPopupKind& kind);
    // Builds the controller and hands it to its popup; nothing when the popup could not be built.
    template <class Derived> static Derived* open(engine::Node* parent) {
        std::unique_ptr<Derived> made(new Derived(parent));
        Derived* raw = made.get();
        return adopt(std::move(made)) ? raw : nullptr;
    }

private:
    // Gives the controller to its popup; false (and gone) when it has none.
    static bool adopt(std::unique_ptr<BuyPopup> controller);
    void fillItem(int pack);
    void onPurchaseSuccess(const std::string& productName);

    const BuyPopupKind& kind;
    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
