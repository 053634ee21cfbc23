#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-12": a robot spider that enters below the field's top, walks to x 400 and launches rockets.
class EnemyRobospider : public Enemy {
public:
    static constexpr float stopX = 400;

    explicit EnemyRobospider(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    std::string getAnimNamePause() override { return "idle"; }
    void castAttack() override;
    void generateStartPosition() override;
};
