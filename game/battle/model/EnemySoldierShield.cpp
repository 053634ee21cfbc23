#include "game/battle/model/EnemySoldierShield.h"

namespace {

const char* const SHIELD_UP_ATTACK = "steps_fire";
const char* const SHIELD_DOWN_ATTACK = "stay_Shit_ire";
const char* const DROP_SHIELD = "idle_shield";

} // namespace

EnemySoldierShield::EnemySoldierShield(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    attackAnimation = SHIELD_UP_ATTACK;
    walkAnimation = "steps_Shit";
    deathAnimation = "dead_Shit";
}

std::vector<std::string> EnemySoldierShield::animationNames() {
    return {SHIELD_UP_ATTACK, SHIELD_DOWN_ATTACK, DROP_SHIELD, "steps_Shit", "dead_Shit"};
}

void EnemySoldierShield::update(float) {
    if (!canAct || paused) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    if (nextX > 0 && moving && !stunned) {
        moveTo({nextX, position.y});
    } else if (!dropped && (nextX <= 0 || !moving)) {
        dropShield();
    }
}

void EnemySoldierShield::obtainDamage(int damage, const std::string& damageType) {
    if (!dropped && position.x < fieldSize.width) {
        dropShield(); // the shield takes the hit
        return;
    }
    Enemy::obtainDamage(damage, damageType);
}

void EnemySoldierShield::dropShield() {
    onClearAnimation(1);
    dropping = true;
    dropped = true;
    attackAnimation = SHIELD_DOWN_ATTACK;
    onPlayAnimation(0, DROP_SHIELD, false);
    startCountdown(DROP_SECONDS, [this] {
        dropping = false;
        attackDistance = static_cast<int>(fieldSize.width); // it may now attack from anywhere
        onPlayAndPauseAnimation(0, SHIELD_DOWN_ATTACK, false);
    });
    movementSpeed = 0;
    baseSpeed = 0; // it never walks again, not even when a slow-down ends
}

void EnemySoldierShield::castAttack() {
    if (!dropping) {
        shoot(1, "pistol", attackAnimation);
    }
}

void EnemySoldierShield::endAttack() {
    Enemy::endAttack();
    if (dropped) {
        onPlayAndPauseAnimation(0, getAnimNamePause(), false);
    }
}
