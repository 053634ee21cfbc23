/*
 * Launches one rocket at a random height, clearing canAct first so the clone is barred from acting
 * when the shot starts.
 */
#include "game/battle/model/EnemyCloneRocket.h"

EnemyCloneRocket::EnemyCloneRocket(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {}

std::vector<std::string> EnemyCloneRocket::animationNames() {
    return {"shoot", "walk", "death"};
}

void EnemyCloneRocket::castAttack() {
    canAct = false;
    shootAtRandomHeight("rocket_clone", attackAnimation);
}
