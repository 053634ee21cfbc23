/*
 * Passes construction straight to the base enemy and names the three clips it plays.
 */
#include "game/battle/model/EnemyClone.h"

EnemyClone::EnemyClone(const enemyInfoStruct& info, engine::Size fieldSize) : Enemy(info, fieldSize) {}

std::vector<std::string> EnemyClone::animationNames() {
    return {"shoot", "walk", "death"};
}
