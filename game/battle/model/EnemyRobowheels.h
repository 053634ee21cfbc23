#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-9": a rolling bomb that never attacks and detonates where it stops.
class EnemyRobowheels : public Enemy {
public:
    explicit EnemyRobowheels(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(true); }
    std::string getAnimNamePause() override { return walkAnimation; }
    void endAttack() override {}
    void setMovingFlag(bool value) override;

protected:
    void die(const std::string& animation) override;
};
