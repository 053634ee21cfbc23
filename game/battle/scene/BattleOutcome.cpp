/*
 * Decides what the player sees when a run ends. A win goes to the game-over popup; a defeat first
 * gets the revive offer, and the game-over popup once that offer has been used, declined or timed
 * out. A defeat during a pause is held in defeatPending_ until handlePendingDefeat finds the game
 * running. The flags that keep each popup to one showing live in GameScene, and the popup's ways
 * out lead through leave.
 */
#include "game/battle/scene/BattleOutcome.h"

#include "engine/base/SettingsStore.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/core/GameConstants.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"
#include "game/media/SoundHelper.h"
#include "game/popup/Navigation.h"

#include <memory>
#include <string>

void BattleOutcome::onLevelComplete() {
    SoundHelper::getInstance()->playSound("ostr-win", false);
    showPopupGameOver(scene_.winFlag);
}

void BattleOutcome::onLevelCompleteShowShop() {
    SoundHelper::getInstance()->playSound("ostr-win", false);
    showShopAfterGameOver();
}

void BattleOutcome::onAllCharactersDestroyed() {
    // The sound plays at once, even when the popup has to wait for the pause to end.
    scene_.playLoseSound();
    if (GameCore::getInstance()->gamePaused) {
        defeatPending_ = true;
        return;
    }
    // showPopupReborn sets this flag, so a second defeat goes straight to the game-over popup.
    if (scene_.isRebornOffered) {
        showPopupGameOver(scene_.loseFlag);
    } else {
        showPopupReborn();
    }
}

void BattleOutcome::handlePendingDefeat() {
    if (!defeatPending_ || GameCore::getInstance()->gamePaused) {
        return;
    }
    // Cleared before the popup opens; otherwise the next frame would handle the same defeat again.
    defeatPending_ = false;
    if (scene_.isRebornOffered) {
        showPopupGameOver(scene_.loseFlag);
    } else {
        showPopupReborn();
    }
}

void BattleOutcome::showPopupReborn() {
    if (GameCore::getInstance()->gamePaused) {
        defeatPending_ = true;
        return;
    }
    scene_.stopShakeEffect();
    scene_.levelManager->endTouchEvent();
    scene_.levelManager->pauseGame();
    // The countdown and the buttons close the offer they belong to, known only once it is open.
    auto offer = std::make_shared<BattleDialogs::Offer*>(nullptr);
    *offer = scene_.dialogs().showOffer(
        scene_, "Popups/RebornPopup.csb", Localization::getInstance()->trans("message-reborn", "", ""),
        [this, offer] {
            // When the price cannot be paid, the offer stays open and its countdown goes on.
            if (!GameCore::getInstance()->stash->removeMoney(scene_.rebornPrice)) {
                return;
            }
            // A countdown left running would bring up the game-over popup in the middle of the
            // revived battle.
            if (scene_.rebornTimerId != -1) {
                TimerManager::getInstance()->removeTimer(scene_.rebornTimerId);
                scene_.rebornTimerId = -1;
            }
            scene_.levelManager->rebornCharacter();
            scene_.resumeAllAnimation();
            scene_.levelManager->resumeGame();
            scene_.isGameOverShown = false;
            scene_.isRebornTimerShown = false;
            if (*offer != nullptr) {
                (*offer)->hide();
            }
        },
        [this, offer] {
            if (scene_.rebornTimerId != -1) {
                TimerManager::getInstance()->removeTimer(scene_.rebornTimerId);
                scene_.rebornTimerId = -1;
            }
            showPopupGameOver(scene_.loseFlag);
            scene_.isRebornTimerShown = false;
            if (*offer != nullptr) {
                (*offer)->hide();
            }
        });
    std::weak_ptr<bool> alive = scene_.lifetime();
    scene_.rebornTimerId = TimerManager::getInstance()->addBasicTimer(
        static_cast<float>(scene_.rebornSeconds),
        [this, alive, offer] {
            // The timer belongs to the TimerManager and can outlast the scene, so nothing of the
            // scene is touched before this test.
            if (alive.expired()) {
                return;
            }
            showPopupGameOver(scene_.loseFlag);
            scene_.isRebornTimerShown = false;
            if (*offer != nullptr) {
                (*offer)->hide();
            }
            scene_.rebornTimerId = -1;
        },
        [this, alive, offer](timerInfoStruct step) {
            // The fraction is cut off, so 4.9 remaining seconds are shown as 4.
            if (!alive.expired() && scene_.isRebornTimerShown && *offer != nullptr) {
                (*offer)->setTimerText(std::to_string(static_cast<int>(step.remains)));
            }
        });
    scene_.isRebornTimerShown = true;
    scene_.isRebornOffered = true;
}

void BattleOutcome::showPopupGameOver(bool won) {
    // Several paths lead here, such as the countdown and the decline button; the first one opens
    // the popup and later calls change nothing.
    if (scene_.isGameOverShown) {
        return;
    }
    scene_.stopShakeEffect();
    SoundHelper::getInstance()->clearSoundMap();
    scene_.levelManager->pauseGame();
    scene_.levelManager->endTouchEvent();
    scene_.isGameOverShown = true;
    result_ = Result{won, scene_.level().getScore()};
    auto& settings = engine::SettingsStore::shared();
    // Counts the showings in the settings store, starting from 0 when the key is not there yet.
    settings.setInt(countShowedKey, settings.getInt(countShowedKey, 0) + 1);

    BattleDialogs::GameOverActions actions;
    actions.restart = [this] {
        scene_.restartLevel();
        scene_.resumeAllAnimation();
    };
    actions.leave = [this] { leave(false); };
    actions.nextLevel = [this] { leave(true); };
    actions.noEnergy = [this] { scene_.dialogs().showEnergyOffer(scene_); };
    scene_.dialogs().showGameOver(scene_, won, std::move(actions));
}

void BattleOutcome::leave(bool nextLevel) {
    scene_.closeLevel();
    // The level is closed on each call, but the request to change screens goes out only once.
    if (scene_.isLeaving) {
        return;
    }
    scene_.isLeaving = true;
    using Screen = Navigation::Screen;
    // The next level takes precedence over the shop, which in turn replaces the map when the flag
    // is set.
    const Screen screen = nextLevel                      ? Screen::NextLevel
                          : scene_.openShopAfterGameOver ? Screen::ShopTutorial
                                                         : Screen::Map;
    Navigation::shared().go(screen);
}

void BattleOutcome::showShopAfterGameOver() {
    // Set before the popup opens, because leave reads it when the player goes out without choosing
    // the next level.
    scene_.openShopAfterGameOver = true;
    showPopupGameOver(scene_.winFlag);
}
