/*
 * Fires one sniper round from the setup pose with canAct cleared. If the shooter was still on its
 * way, endAttack restarts the looping walk clip.
 */
#include "game/battle/model/EnemyShooter.h"

EnemyShooter::EnemyShooter(const enemyInfoStruct& info, engine::Size fieldSize) : Enemy(info, fieldSize) {
    attackAnimation = "attack";
}

std::vector<std::string> EnemyShooter::animationNames() {
    return {"attack", "walk", "death"};
}

void EnemyShooter::castAttack() {
    onSetupPoseAnimation();
    canAct = false;
    shoot(1, "sniper", attackAnimation);
}

void EnemyShooter::endAttack() {
    Enemy::endAttack();
    if (moving) {
        onPlayAnimation(0, walkAnimation, true);
    }
}
