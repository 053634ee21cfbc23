/*
 * Flies like its base drone until a hit leaves it at or below kamikazePercent, then gives up the
 * flight path for a level dive to the left at double speed. From then on a stop means detonation.
 */
#include "game/battle/model/EnemyQuadroShield.h"

#include <cmath>

EnemyQuadroShield::EnemyQuadroShield(const enemyInfoStruct& info, engine::Size fieldSize)
    : EnemyQuadroShot(info, fieldSize, "quadro-rocket_run") {
    attackAnimation = "fire";
    walkAnimation = "flight";
    deathAnimation = "explosion";
}

std::vector<std::string> EnemyQuadroShield::animationNames() {
    return {"fire", "flight", "smoke", "explosion"};
}

void EnemyQuadroShield::update(float levelClock) {
    if (!kamikaze) {
        EnemyQuadroShot::update(levelClock);
        return;
    }
    if (!canAct || paused) {
        return;
    }
    // The patrol flips the sign of movementSpeed at its turns, so a drone heading right would
    // otherwise dive away from the heroes.
    movementSpeed = std::fabs(movementSpeed);
    if (moving) {
        moveTo({position.x - 2 * movementSpeed, position.y}, flyingDrawOrder); // a straight dive
    }
}

void EnemyQuadroShield::reactToHit(float percent) {
    if (percent <= kamikazePercent && !kamikaze) {
        kamikaze = true;
        walkAnimation = "smoke";
        onPlayAnimation(0, walkAnimation, true);
    }
}

void EnemyQuadroShield::setMovingFlag(bool value) {
    if (!value && kamikaze) {
        detonate(deathAnimation);
        moving = false;
        return;
    }
    Enemy::setMovingFlag(value);
}
