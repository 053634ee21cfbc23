/*
 * Fires a burst of four from the setup pose, clearing the current clip first if it was moving;
 * endAttack then queues the looping walk clip again.
 */
#include "game/battle/model/EnemySoldier.h"

EnemySoldier::EnemySoldier(const enemyInfoStruct& info, engine::Size fieldSize) : Enemy(info, fieldSize) {}

std::vector<std::string> EnemySoldier::animationNames() {
    return {"shoot", "walk", "death"};
}

void EnemySoldier::castAttack() {
    if (moving) {
        onClearAnimation(0);
    }
    onSetupPoseAnimation();
    canAct = false;
    shoot(4, "pulemet2", attackAnimation);
}

void EnemySoldier::endAttack() {
    Enemy::endAttack();
    if (moving) {
        onAddAnimationToStack(0, walkAnimation, true);
    }
}
