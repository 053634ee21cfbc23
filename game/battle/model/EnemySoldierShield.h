#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-3": walks behind a shield that takes the first hit inside the field; once the shield is
// down (after that hit, or when it can walk no further) it stands and fires from anywhere.
class EnemySoldierShield : public Enemy {
public:
    static constexpr float dropSeconds = 1.8f;

    explicit EnemySoldierShield(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    std::string getAnimNamePause() override { return attackAnimation; }
    void obtainDamage(int damage, const std::string& damageType) override;
    void castAttack() override;
    void endAttack() override;
    void dropShield();

    bool dropping = false;
    bool dropped = false;
};
