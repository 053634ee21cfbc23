/*
 * Builds the pause dialog over a battle and turns its buttons and the pause action into the
 * opener's callbacks. The constructor localizes the layout, wires the controls, adds the bindings
 * panel and shows the popup last. The handlers capture the controller and read its callbacks when
 * they run, so callbacks set after opening still count. The input listener is registered under the
 * popup's pointer and leaves with the controller.
 */
#include "game/battle/scene/PausePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/scene/BattlePopupActions.h"
#include "game/battle/scene/BindingsPanel.h"
#include "game/media/SoundHelper.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/findNodeByName.h"

namespace {

// Under the panel, which spans the layout's middle 640 points.
constexpr engine::Vec2 bindingsCentre{960, 112};

// The layout's own texts that are localization keys rather than text.
constexpr const char* localizedTexts[] = {"labelTitle", "labelSound", "labelMusic"};

} // namespace

PausePopup* PausePopup::open(engine::Node* parent, bool showRestart) {
    return openOwnedByPopup<PausePopup>(parent, showRestart);
}

PausePopup::PausePopup(engine::Node* parent, bool showRestart) {
    popup = Popup::create("Popups/PausePopup.csb", parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    engine::Node* layout = popup->getPopup();
    for (const char* name : localizedTexts) {
        localizeText(layout, name);
    }
    for (const char* name : {"btnBack", "btnRestart", "btnMenu"}) {
        localizeTitle(layout, name);
    }
    onClick(layout, "btnBack", [this] { runThenHide(*popup, resumeCallback); });
    onClick(layout, "btnRestart", [this] { restartForOneEnergy(*popup, restartCallback, noEnergyCallback); });
    onClick(layout, "btnMenu", [this] { runThenHide(*popup, menuCallback); });
    wireSoundSwitches(layout);
    BindingsPanel::addTo(*layout, bindingsCentre);
    // Does what "btnBack" does. Other actions, and a pause action with value 0, are answered with
    // false; true is returned only once the dialog has been told to hide.
    engine::InputRouter::addListener(popup, [this](engine::InputAction action, int value) {
        if (action != engine::InputAction::Pause || value == 0) {
            return false;
        }
        runThenHide(*popup, resumeCallback);
        return true;
    });
    if (!showRestart) {
        stackWithoutRestart();
    }
    popup->showPopup();
}

// The listener's lambda holds `this`, so it must not outlive the controller. The popup pointer is
// the key it was added under.
PausePopup::~PausePopup() {
    engine::InputRouter::removeListener(popup);
}

// Hides the restart button, which stays wired, and centres the other two as one block around y =
// 0. With either of them missing, both keep the layout's places.
void PausePopup::stackWithoutRestart() {
    engine::Node* layout = popup->getPopup();
    if (engine::Node* restart = findNodeByName(layout, "btnRestart")) {
        restart->setVisible(false);
    }
    engine::Node* menu = findNodeByName(layout, "btnMenu");
    engine::Node* back = findNodeByName(layout, "btnBack");
    if (!menu || !back) {
        return;
    }
    // Both sit on the popup's centre line, "btnBack" above, "btnMenu" below.
    const float menuHeight = menu->contentSize().height;
    const float backHeight = back->contentSize().height;
    // Half the block's height. With "btnMenu" 120 high, "btnBack" 80 and the gap 50 it is 125:
    // "btnMenu" goes to y = -65 and covers -125 to -5, "btnBack" goes to 85 and covers 45 to 125,
    // which leaves the 50 between them.
    const float half = (menuHeight + backHeight + stackedGap) * 0.5f;
    menu->setPositionY(-(half - menuHeight * 0.5f));
    back->setPositionY(half - backHeight * 0.5f);
}
