#pragma once

#include "game/battle/model/BossThresholds.h"
#include "game/battle/model/Enemy.h"

#include <array>

// "boss-2": walks in, stands and fires; below 50 and again below 25 percent it walks back out
// (untouchable) while the level sends reinforcements, until the level calls `showBoss`.
class EnemyBossVorhalt : public Enemy {
public:
    static constexpr float reactionSeconds = 2.0f;
    using StageNames = std::array<const char*, 5>;
    static const StageNames hitAnimations;
    static const StageNames shootAnimations;
    static constexpr std::array<float, 2> retreatPercents{50, 25};

    explicit EnemyBossVorhalt(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    void run() override;
    void obtainDamage(int damage, const std::string& damageType) override;
    void castAttack() override;
    void showBoss() override { retreating = false; }

    int stage = 4;
    int retreatIndex = 0;
    bool reacting = false;
    bool stoppedOnce = false;
    bool retreating = false;
    BossThresholds thresholds;

protected:
    void reactToHit(float percent) override;
    void die(const std::string& animation) override;
};
