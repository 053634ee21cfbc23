/*
 * Turns hits, kills and collected bonuses into tints, a scale pop and sounds. Each effect first
 * asks its switch in the settings store, and the tints also give way to reduced flashing. The
 * knock of a hit is limited by the time `advance` adds up, so without those calls it would sound
 * only once.
 */
#include "game/battle/scene/BattleFeel.h"

#include "engine/base/SettingsStore.h"
#include "engine/scene/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/scene/GameScene.h"
#include "game/core/AccessibilitySettings.h"
#include "game/media/SoundHelper.h"

namespace actions = engine::actions;

namespace {

const engine::Color3B hitTint{255, 96, 96};
const engine::Color3B killTint{255, 200, 80};
const engine::Color3B noTint{255, 255, 255};

// Tints the node for `seconds`, then gives it its own colours back.
void flash(engine::Node& node, engine::Color3B tint, float seconds) {
    // A hit during a running flash restarts it. Left alone, the earlier callback would clear the
    // new tint too soon.
    node.stopActionByTag(BattleFeel::flashActionTag);
    node.setColor(tint);
    engine::Action* running = node.runAction(
        actions::sequence(actions::delay(seconds), actions::callFunc([&node] { node.setColor(noTint); })));
    running->setTag(BattleFeel::flashActionTag);
}

} // namespace

bool BattleFeel::isOn(const char* key) {
    return engine::SettingsStore::shared().getBool(key, true);
}

void BattleFeel::setOn(const char* key, bool on) {
    engine::SettingsStore::shared().setBool(key, on);
}

bool BattleFeel::mayFlash(const char* key) {
    return isOn(key) && !AccessibilitySettings::reducedFlashing();
}

void BattleFeel::enemyHit(long id) {
    if (mayFlash(hitFlashKey)) {
        if (auto* skeleton = scene_.views().enemySkeleton(id)) {
            flash(*skeleton, hitTint, 0.08f);
        }
    }
    // The counter starts at the interval, so the first hit sounds. Hits at 0, 0.05 and 0.12
    // seconds knock at 0 and 0.12.
    if (sinceHitSound_ >= hitSoundInterval) {
        sinceHitSound_ = 0;
        playFeedback("enemy_hit");
    }
}

void BattleFeel::enemyKilled(long id) {
    if (isOn(killEffectKey)) {
        const auto view = scene_.enemyNodes.find(id);
        if (auto* skeleton = scene_.views().enemySkeleton(id);
            skeleton != nullptr && view != scene_.enemyNodes.end()) {
            if (mayFlash(killEffectKey)) {
                flash(*skeleton, killTint, 0.2f);
            }
            // The pop scales the enemy's node rather than the skeleton that carries the tint, and
            // ends at scale 1.
            engine::Node& node = *view->second;
            node.runAction(
                actions::sequence(actions::eased(engine::Ease::QuadOut, actions::scaleTo(0.08f, 1.18f)),
                                  actions::eased(engine::Ease::QuadIn, actions::scaleTo(0.14f, 1.0f))));
        }
    }
    playFeedback("enemy_death");
}

void BattleFeel::bonusCollected() {
    playFeedback("coin_collect");
}

void BattleFeel::playFeedback(const std::string& sound) {
    // The sound helper keeps to the player's sound switch.
    if (isOn(feedbackSoundsKey)) {
        SoundHelper::getInstance()->playSound(sound, false);
    }
}
