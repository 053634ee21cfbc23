/*
 * Puts the spider in a random lane beyond the right edge, walks it left while the next step stays
 * right of stopX, then holds it in its pause pose.
 */
#include "game/battle/model/EnemyRobospider.h"

#include "engine/base/Random.h"

EnemyRobospider::EnemyRobospider(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    generateStartPosition(); // the base constructor could only place it as a walker
}

std::vector<std::string> EnemyRobospider::animationNames() {
    return {"shoot", "walk", "idle", "death"};
}

void EnemyRobospider::generateStartPosition() {
    // A field 720 high gives 451 lanes, so y runs from 150 to 600; at 269 or less, lane 0 puts it
    // at y 150.
    const int lanes = static_cast<int>(fieldSize.height) - 269;
    const int lane = lanes > 0 ? engine::Random::shared().range(0, lanes - 1) : 0;
    startPosition = {fieldSize.width + 100, static_cast<float>(150 + lane)};
    position = startPosition;
}

void EnemyRobospider::update(float) {
    if (!canAct || paused) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    if (nextX > stopX && moving) {
        // A stunned spider skips the step but is not taken for one that has arrived.
        if (!stunned) {
            moveTo({nextX, position.y});
        }
    } else {
        moving = false;
        onPlayAndPauseAnimation(0, getAnimNamePause(), false);
    }
}

void EnemyRobospider::castAttack() {
    canAct = false;
    shootAtRandomHeight("rocket_spider", attackAnimation);
}
