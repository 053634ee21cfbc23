#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-2": a sniper that stands still for each shot.
class EnemyShooter : public Enemy {
public:
    explicit EnemyShooter(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(false); }
    std::string getAnimNamePause() override { return attackAnimation; }
    void castAttack() override;
    void endAttack() override;
};
