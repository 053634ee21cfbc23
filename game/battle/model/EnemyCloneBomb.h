#pragma once

#include "game/battle/model/Enemy.h"

// "enemy-8": throws one bomb where it stops, then fires its pistol every attack interval.
class EnemyCloneBomb : public Enemy {
public:
    static constexpr int bombDamage = 28;

    explicit EnemyCloneBomb(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override { walk(true); }
    std::string getAnimNamePause() override { return walkAnimation; }
    void startAttackTimer() override {} // the bomb and the pistol cycle replace it
    void setMovingFlag(bool value) override;
    void endAttack() override;
    int getDamage() override { return switched ? damage : bombDamage; }

    void initBomb();
    void startSimpleAttack();

    bool bombThrown = false;
    bool switched = false; // the bomb is thrown and its animation has ended
};
