/*
 * Walks a soldier behind a shield until dropShield runs, either on the first hit inside the field
 * or when update finds it can go no further. The drop stops it for good and changes its attack
 * clip. castAttack stays blocked until the countdown ends, which also widens attackDistance to the
 * whole field.
 */
#include "game/battle/model/EnemySoldierShield.h"

namespace {

const char* const shieldUpAttack = "steps_fire";
const char* const shieldDownAttack = "stay_Shit_ire";
const char* const dropShieldAnimation = "idle_shield";

} // namespace

EnemySoldierShield::EnemySoldierShield(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    attackAnimation = shieldUpAttack;
    walkAnimation = "steps_Shit";
    deathAnimation = "dead_Shit";
}

std::vector<std::string> EnemySoldierShield::animationNames() {
    return {shieldUpAttack, shieldDownAttack, dropShieldAnimation, "steps_Shit", "dead_Shit"};
}

void EnemySoldierShield::update(float) {
    if (!canAct || paused) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    // A stun alone matches neither branch: the soldier misses its step but keeps the shield up.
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
    // Set at once and not when the countdown ends, so a second hit during the drop does real
    // damage and does not start the drop again.
    dropped = true;
    attackAnimation = shieldDownAttack;
    onPlayAnimation(0, dropShieldAnimation, false);
    startCountdown(dropSeconds, [this] {
        dropping = false;
        attackDistance = static_cast<int>(fieldSize.width); // it may now attack from anywhere
        onPlayAndPauseAnimation(0, shieldDownAttack, false);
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
