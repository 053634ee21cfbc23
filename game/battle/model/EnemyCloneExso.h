#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-7": an exoskeleton clone that breaks once, below 70 percent, into a second form with its
// own walk, shot and death.
class EnemyCloneExso : public Enemy {
public:
    static constexpr float breakPercent = 70;

    explicit EnemyCloneExso(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(true); }
    std::string getAnimNamePause() override { return broken ? "death2" : "death"; }
    void castAttack() override;

    bool broken = false;
    bool transforming = false;

protected:
    void reactToHit(float percent) override;
};
