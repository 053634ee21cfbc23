/*
 * Builds a three-pack shop dialog from a table of what differs between its kinds, and listens for
 * a successful purchase while it is open. The constructor creates the popup, fills the items and
 * puts a handler into IapHelper's success slot; adopt() then hands the finished controller to the
 * popup. A buy button only starts the purchase. The success arrives later through the slot and
 * ends in close(), which gives the slot back before hiding the popup.
 */
#include "game/screens/BuyPopup.h"

#include "engine/ui/TextLabel.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/ScreenHandler.h"
#include "game/popup/findNodeByName.h"
#include "game/services/IapHelper.h"

const BuyPopupKind BuyPopup::goldKind = {"Popups/BuyGoldPopup.csb",
                                         "Interface/Popups/Gold",
                                         "iconResGold",
                                         {255, 255, 255},
                                         "Money",
                                         {{{"0,99"}, {"1,99"}, {"4,99"}}},
                                         [](int pack) { IapHelper::getInstance()->purchaseGold(pack); }};

const BuyPopupKind BuyPopup::moneyKind = {"Popups/BuyMoneyPopup.csb",
                                          "Interface/Popups/Money",
                                          "iconResMoney",
                                          {255, 255, 0},
                                          "Bonus",
                                          {{{"1,99"}, {"4,99"}, {"9,99"}}},
                                          [](int pack) { IapHelper::getInstance()->purchaseMoney(pack); }};

BuyPopup::BuyPopup(engine::Node* parent, const BuyPopupKind& kind) : kind(kind) {
    // No callbacks are passed, because "btnClose" is wired below to close(), which also empties
    // the slot and runs closeHandler.
    popup = Popup::create(kind.layoutFile, parent, nullptr, nullptr);
    if (!popup) {
        // Leaves `popup` null, which adopt() takes as the sign of failure.
        return;
    }
    engine::Node* layout = popup->getPopup();
    localizeTitle(layout, "btnClose");
    onClick(layout, "btnClose", [this] { close(); });
    for (int pack = 1; pack <= 3; ++pack) {
        fillItem(pack);
    }
    ScreenHandler<std::string>::install(IapHelper::getInstance()->onPurchaseSuccess, this,
                                        [this](const std::string& product) { onPurchaseSuccess(product); });
    popup->showPopup();
}

BuyPopup::~BuyPopup() {
    // Covers a popup that goes away without close(). After close() the slot no longer holds this
    // owner's handler, so the second release changes nothing.
    ScreenHandler<std::string>::release(IapHelper::getInstance()->onPurchaseSuccess, this);
}

bool BuyPopup::adopt(std::unique_ptr<BuyPopup> controller) {
    // Read before the move below, which leaves `controller` empty. On failure the controller is
    // destroyed with the parameter.
    Popup* popup = controller->popup;
    if (!popup) {
        return false;
    }
    popup->keepController(std::move(controller));
    return true;
}

void BuyPopup::fillItem(int pack) {
    engine::Node* item = findNodeByName(popup->getPopup(), "item" + std::to_string(pack));
    if (!item) {
        return;
    }
    // Packs count from 1 and the array from 0: gold pack 3 reads packs[2], the product "Money3"
    // and the picture ending in "Gold3.png".
    const BuyPack& offer = kind.packs[pack - 1];
    const ProductPayment* pays = IapHelper::findProduct(kind.productPrefix + std::to_string(pack));
    addPictureTo(item, "ImageItemPlaceholder", kind.picturePrefix + std::to_string(pack) + ".png");
    // A product that IapHelper does not list shows an amount of 0.
    setLabelText(item, "labelCountRes", std::to_string(pays != nullptr ? pays->amount : 0));
    if (engine::Node* icon = findNodeByName(item, kind.currencyIcon)) {
        icon->setVisible(true);
    }
    setLabelText(item, "labelDescription", "");
    setLabelText(item, "labelPrice", offer.priceText);
    if (engine::Node* icon = findNodeByName(item, "iconPrice")) {
        icon->setColor(kind.priceColour);
    }
    localizeTitle(item, "btnBuyItem");
    onClick(item, "btnBuyItem", [this, pack] {
        selectedPack = pack;
        kind.purchase(pack);
    });
}

// The product name is not compared, so any reported success closes the dialog, whichever pack was
// touched last.
void BuyPopup::onPurchaseSuccess(const std::string&) {
    close(); // the purchase wrapper has paid what the store delivered
}

void BuyPopup::close() {
    // Once closed, no later success reaches this popup.
    ScreenHandler<std::string>::release(IapHelper::getInstance()->onPurchaseSuccess, this);
    // The popup owns this controller but lasts until the frame ends, so closeHandler can still be
    // read after this call.
    popup->hidePopup();
    if (closeHandler) {
        closeHandler();
    }
}
