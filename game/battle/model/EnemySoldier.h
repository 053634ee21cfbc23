#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-1": a machine-gunner that stands still for each burst of four.
class EnemySoldier : public Enemy {
public:
    explicit EnemySoldier(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(false); }
    std::string getAnimNamePause() override { return "death"; }
    void castAttack() override;
    void endAttack() override;
};
