/*
 * Declares a walker that leaves each update to the shared walk step and whose attack has one clip
 * for walking and another for standing.
 */
#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-4": fires its pistol while it walks.
class EnemyHardSoldier : public Enemy {
public:
    explicit EnemyHardSoldier(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(false); }
    std::string getAnimNamePause() override { return deathAnimation; }
    void castAttack() override;
};
