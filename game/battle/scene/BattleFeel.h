#pragma once

#include <string>

class GameScene;

// How hits and kills feel on the field, with no rule of the battle touched: a short flash on an enemy
// that is hit, a pop on a kill, and the knock, crunch and chime of a hit, a death and a collected
// bonus. Each has its own switch in the settings store, on until the player turns it off.
class BattleFeel {
public:
    static constexpr const char* hitFlashKey = "battle_hit_flash";
    static constexpr const char* killEffectKey = "battle_kill_effect";
    static constexpr const char* feedbackSoundsKey = "battle_feedback_sounds";
    // A stream of hits plays at most one knock in this many seconds.
    static constexpr float hitSoundInterval = 0.1f;
    static constexpr int flashActionTag = 2501;

    static bool isOn(const char* key);
    static void setOn(const char* key, bool on);
    // Whether an effect that flashes may play: its own switch under `key` is on and the player has not
    // asked for reduced flashing (which keeps the kill's pop but not its tint).
    static bool mayFlash(const char* key);

    explicit BattleFeel(GameScene& scene) : scene_(scene) {}

    void enemyHit(long id);
    void enemyKilled(long id);
    // The battle's and the bonus gallery's.
    static void bonusCollected();
    void advance(float dt) { sinceHitSound_ += dt; }

private:
    static void playFeedback(const std::string& sound);

    GameScene& scene_;
    float sinceHitSound_ = hitSoundInterval;
};
