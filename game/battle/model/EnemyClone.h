#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-5": fires three rounds while it walks and never waits for its animation.
class EnemyClone : public Enemy {
public:
    explicit EnemyClone(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(false); }
    std::string getAnimNamePause() override { return deathAnimation; }
    void castAttack() override { shoot(3, "pulemet", attackAnimation); }
    void endAttack() override {}
};
