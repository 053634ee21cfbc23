/*
 * Turns a stop into a detonation, raised before the moving flag is stored. The death override adds
 * a one-shot boom to the base behaviour.
 */
#include "game/battle/model/EnemyRobowheels.h"

EnemyRobowheels::EnemyRobowheels(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    walkAnimation = "move";
    deathAnimation = "bang_big";
}

std::vector<std::string> EnemyRobowheels::animationNames() {
    return {"move", "bang_big"};
}

void EnemyRobowheels::die(const std::string& animation) {
    Enemy::die(animation);
    onPlaySound("boom", false);
}

void EnemyRobowheels::setMovingFlag(bool value) {
    if (!value) {
        detonate(deathAnimation);
    }
    moving = value;
}
