/*
 * Maps the battle's dialog requests onto popups. For pause, game over, gallery result and hero
 * info it opens the popup class and then moves the caller's callbacks into it; when the popup
 * cannot be built, the request ends there and no callback runs. Offers use a generic popup with a
 * small controller that the battle gets back as a handle. The energy offer opens nothing here and
 * only runs the function given at construction.
 */
#include "game/battle/scene/PopupBattleDialogs.h"

#include "game/battle/scene/GameOverPopup.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/InfoCharacterPopup.h"
#include "game/battle/scene/PausePopup.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/PopupController.h"

#include <memory>

namespace {

// An offer on a generic popup, which owns it: it goes when the popup goes.
class PopupOffer : public PopupController, public BattleDialogs::Offer {
public:
    // Keeps a reference, which stays valid because the popup owns this object through
    // keepController.
    explicit PopupOffer(Popup& popup) : popup_(popup) {}
    void setTimerText(const std::string& text) override {
        setLabelText(popup_.getPopup(), "labelTimer", text);
    }
    void hide() override { popup_.hidePopup(); }

private:
    Popup& popup_;
};

} // namespace

void PopupBattleDialogs::showPause(engine::Node& scene, PauseActions actions) {
    // The popup is already shown when open returns; the callbacks can follow because its buttons
    // read them at the touch.
    if (PausePopup* popup = PausePopup::open(&scene, actions.showRestart)) {
        popup->resumeCallback = std::move(actions.resume);
        popup->restartCallback = std::move(actions.restart);
        popup->noEnergyCallback = std::move(actions.noEnergy);
        popup->menuCallback = std::move(actions.menu);
    }
}

void PopupBattleDialogs::showGameOver(engine::Node& scene, bool won, GameOverActions actions) {
    if (GameOverPopup* popup = GameOverPopup::open(&scene, won, true)) {
        popup->restartCallback = std::move(actions.restart);
        popup->leaveCallback = std::move(actions.leave);
        popup->nextLevelCallback = std::move(actions.nextLevel);
        popup->noEnergyCallback = std::move(actions.noEnergy);
    }
}

void PopupBattleDialogs::showGalleryResult(engine::Node& scene, int collected, std::function<void()> leave) {
    // Only the leave callback is set here; the popup's restart, next-level and no-energy callbacks
    // stay as they were built.
    if (GameOverPopup* popup = GameOverPopup::openGalleryResult(&scene, collected)) {
        popup->leaveCallback = std::move(leave);
    }
}

void PopupBattleDialogs::showInfoCharacter(engine::Node& scene, const std::string& hero,
                                           std::function<void()> close) {
    if (InfoCharacterPopup* popup = InfoCharacterPopup::open(&scene, hero)) {
        popup->closeCallback = std::move(close);
    }
}

void PopupBattleDialogs::showEnergyOffer(engine::Node&) {
    if (energyOffer_) {
        energyOffer_();
    }
}

// Returns a handle that the popup owns: the caller must not delete it, nor use it once the popup
// is gone. Null means that the popup could not be built.
BattleDialogs::Offer* PopupBattleDialogs::showOffer(engine::Node& scene, const std::string& layout,
                                                    const std::string& description,
                                                    std::function<void()> confirm,
                                                    std::function<void()> close) {
    // The popup passes itself to its callbacks, and the wrappers drop that argument. They call
    // `confirm` and `close` without a check, so both must hold a function.
    Popup* popup = Popup::create(
        layout, &scene, [confirm = std::move(confirm)](Popup*) { confirm(); },
        [close = std::move(close)](Popup*) { close(); }, description, "");
    if (popup == nullptr) {
        return nullptr;
    }
    localizeText(popup->getPopup(), "labelTimerCaption");
    auto offer = std::make_unique<PopupOffer>(*popup);
    // Taken before the move, which leaves `offer` empty.
    PopupOffer* shown = offer.get();
    popup->keepController(std::move(offer));
    popup->showPopup();
    return shown;
}
