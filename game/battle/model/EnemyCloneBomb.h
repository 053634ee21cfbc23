#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-8": throws one bomb where it stops, then fires its pistol every attack interval.
class EnemyCloneBomb : public Enemy {
public:
    static constexpr int BOMB_DAMAGE = 28;

    explicit EnemyCloneBomb(const enemyInfoStruct& info, engine::Size fieldSize = DEFAULT_FIELD_SIZE);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(true); }
    std::string getAnimNamePause() override { return walkAnimation; }
    void startAttackTimer() override {} // the bomb and the pistol cycle replace it
    void setMovingFlag(bool value) override;
    void endAttack() override;
    int getDamage() override { return switched ? damage : BOMB_DAMAGE; }

    void initBomb();
    void startSimpleAttack();

    bool bombThrown = false;
    bool switched = false; // the bomb is thrown and its animation has ended
};
