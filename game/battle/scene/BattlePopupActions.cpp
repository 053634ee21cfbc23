#include "game/battle/scene/BattlePopupActions.h"

#include "game/app/GameCore.h"
#include "game/data/Stash.h"

void runIfSet(const std::function<void()>& callback) {
    // A copy: the callback may store another one in the field it came from while it runs.
    if (auto run = callback) {
        run();
    }
}

void runThenHide(Popup& popup, const std::function<void()>& callback) {
    runIfSet(callback);
    popup.hidePopup();
}

void restartForOneEnergy(Popup& popup, const std::function<void()>& restart,
                         const std::function<void()>& noEnergy) {
    if (GameCore::getInstance()->stash->removeEnergy(1)) {
        runThenHide(popup, restart);
    } else {
        runIfSet(noEnergy);
    }
}
