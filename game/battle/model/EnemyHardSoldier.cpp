/*
 * Chooses the firing clip by whether the soldier is moving, and leaves canAct alone so the shot
 * does not hold up its walk.
 */
#include "game/battle/model/EnemyHardSoldier.h"

EnemyHardSoldier::EnemyHardSoldier(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {}

std::vector<std::string> EnemyHardSoldier::animationNames() {
    return {"walk_shoot", "shoot", "walk", "death"};
}

void EnemyHardSoldier::castAttack() {
    shoot(1, "pistol", moving ? "walk_shoot" : attackAnimation);
}
