/*
 * Moves a drone along its FlightPath and fires on a separate countdown that renews itself until
 * death. Each update asks the path for the next point, which may also reverse movementSpeed, while
 * a repeating timer redraws the angle.
 */
#include "game/battle/model/EnemyQuadroShot.h"

EnemyQuadroShot::EnemyQuadroShot(const enemyInfoStruct& info, engine::Size fieldSize)
    : EnemyQuadroShot(info, fieldSize, "quadro_run") {}

EnemyQuadroShot::EnemyQuadroShot(const enemyInfoStruct& info, engine::Size fieldSize, std::string rotorSound)
    : Enemy(info, fieldSize), rotorSound(std::move(rotorSound)) {
    attackAnimation = "shot";
    walkAnimation = "idle";
    deathAnimation = "dead";
    updateAngle();
}

std::vector<std::string> EnemyQuadroShot::animationNames() {
    return {"shot", "idle", "dead"};
}

// The shielded drone calls startFlight alone, so it keeps the attackDistance it was built with.
void EnemyQuadroShot::run() {
    startFlight();
    attackDistance = static_cast<int>(fieldSize.width - 50);
}

void EnemyQuadroShot::startFlight() {
    appearAfterDelay([this] { onPlaySound(rotorSound, true); });
    repeatWhileAlive(FlightPath::angleSeconds, [this] { updateAngle(); });
}

void EnemyQuadroShot::update(float) {
    if (!canAct || paused) {
        return;
    }
    const engine::Vec2 next =
        flight.nextPosition(position, movementSpeed, fieldSize.width, fieldSize.height - 100);
    if (moving) {
        moveTo(next, flyingDrawOrder);
    } else {
        onClearAnimation(0);
    }
}

void EnemyQuadroShot::startAttackTimer() {
    if (dead) {
        return;
    }
    if (attacking && !paused) { // a stunned drone still fires
        castAttack();
    }
    startCountdown(attackInterval, [this] { startAttackTimer(); });
}

void EnemyQuadroShot::die(const std::string& animation) {
    Enemy::die(animation);
    // The rotor sound loops, so it has to be ended here or it would outlast the drone.
    onEndSound(rotorSound);
}
