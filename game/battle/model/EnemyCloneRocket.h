/*
 * Declares a walker that leaves each update to the shared walk step and clears canAct in its
 * attack, with the walk clip for pauses.
 */
#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-10": stands still to launch one rocket.
class EnemyCloneRocket : public Enemy {
public:
    explicit EnemyCloneRocket(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(false); }
    std::string getAnimNamePause() override { return walkAnimation; }
    void castAttack() override;
};
