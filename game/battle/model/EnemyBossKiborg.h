#pragma once

#include "game/battle/model/BossThresholds.h"
#include "game/battle/model/Enemy.h"

#include <array>

// "boss-1": a walking robot that stands at x 500 and fires, losing a piece of armour (a stage, 4 when
// undamaged down to 0) at each hit-point threshold.
class EnemyBossKiborg : public Enemy {
public:
    static constexpr float standX = 500;
    using StageNames = std::array<const char*, 5>;
    static const StageNames walkAnimations;
    static const StageNames fire;
    static const StageNames fire2;
    static const StageNames walk2;

    explicit EnemyBossKiborg(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    void run() override;
    void castAttack() override;
    void endAttack() override;

    int stage = 4;
    bool reacting = false;
    BossThresholds thresholds;

protected:
    void reactToHit(float percent) override;
    void die(const std::string& animation) override;
};
