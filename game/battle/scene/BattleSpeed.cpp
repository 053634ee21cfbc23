/*
 * Keeps one on/off flag in step with the settings store and the button's pictures, and tells the
 * frame loop whether another battle step should follow. Nothing reacts until attach has run; from
 * then on the button and the key both go through toggle, so the two cannot disagree.
 */
#include "game/battle/scene/BattleSpeed.h"

#include "engine/base/SettingsStore.h"
#include "engine/scene/KeyPress.h"
#include "engine/ui/Button.h"
#include "game/app/GameCore.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"

#include <string>

BattleSpeed::~BattleSpeed() {
    // The key listener's lambda captures this, so it has to go before the object does.
    engine::KeyPress::removeListener(this);
}

void BattleSpeed::attach(engine::Node* layoutRoot) {
    on_ = engine::SettingsStore::shared().getBool(settingKey, false);
    button_ = findControl<engine::Button>(layoutRoot, "btnSpeed");
    showChoice();
    onTouchEnd(button_, [this] { toggle(); });
    engine::KeyPress::addListener(this, toggleKey, [this] { toggle(); });
}

void BattleSpeed::toggle() {
    on_ = !on_;
    engine::SettingsStore::shared().setBool(settingKey, on_);
    showChoice();
}

bool BattleSpeed::wantsAnotherStep(int stepsRun) const {
    // With fastSteps at 2, a running battle gets true after step 1 and false after step 2.
    return on_ && stepsRun < fastSteps && isBattleRunning();
}

bool BattleSpeed::isBattleRunning() const {
    const LevelManager& manager = *scene_.levelManager;
    return manager.level && manager.levelTimerId != -1 && !GameCore::getInstance()->gamePaused &&
           !scene_.isBattleInputBlocked() && !scene_.isLeaving;
}

void BattleSpeed::showChoice() {
    if (button_ == nullptr) {
        return;
    }
    const std::string picture = on_ ? "Interface/UI/btn_speed_on" : "Interface/UI/btn_speed";
    // New pictures take their own size; the button keeps the one the layout gave it.
    const engine::Size size = button_->contentSize();
    button_->setPictures(picture + ".png", picture + "_pressed.png", "");
    button_->setContentSize(size);
}
