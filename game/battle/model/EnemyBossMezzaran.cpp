/*
 * Takes a boss through four phases: patrol in the air, descent, landing jump and ground walk.
 * `reactToHit` sets `descending`, `update` then steers to the landing point, `dropFlying` starts
 * the jump, and the jump's completion releases the walk and tells the level. The flags are never
 * set back here, so the phases run in one direction. Attacks also depend on the phase.
 */
#include "game/battle/model/EnemyBossMezzaran.h"

#include "game/battle/model/EnemyQuadroShot.h"

#include <cmath>

EnemyBossMezzaran::EnemyBossMezzaran(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    boss = true;
    walkAnimation = "idle";
}

std::vector<std::string> EnemyBossMezzaran::animationNames() {
    return {"idle", "idle-ground", "death", "jump", "walk", "attack-ground2", "shoot"};
}

// Enters at x 1360, y 20 on a 960 by 640 field. The angle updates go on until death, although
// `flight` steers only during the patrol and descent.
void EnemyBossMezzaran::run() {
    enterAt({fieldSize.width + 400, static_cast<float>(static_cast<int>(fieldSize.height * 0.5f - 300))});
    repeatWhileAlive(FlightPath::angleSeconds, [this] { updateAngle(); });
}

void EnemyBossMezzaran::update(float) {
    if (!canAct) {
        return;
    }
    engine::Vec2 next = position;
    if (!landed && !descending) {
        next = flight.nextPosition(position, movementSpeed, fieldSize.width, fieldSize.height - 300);
        if (!moving) {
            onClearAnimation(0);
        }
    } else if (!landed) {
        next = descentStep();
    } else if (walkingOnGround) {
        // The descent leaves the speed negative, and walking left needs it positive.
        movementSpeed = std::fabs(movementSpeed);
        next.x -= movementSpeed;
    }
    if (moving && !stunned) {
        if (landed) {
            moveTo(next);
        } else {
            moveTo(next, EnemyQuadroShot::flyingDrawOrder);
        }
    }
}

// One step to the right at three times the speed: -2 moves x by 6. Height is steered by the angle
// to the landing point, at x 860 on a field 960 wide. If the step reaches or passes that x, the
// landing begins, even on the first step.
engine::Vec2 EnemyBossMezzaran::descentStep() {
    // Tested on each step because the end of a slow-down restores the positive `baseSpeed`, which
    // would turn the boss left again.
    if (movementSpeed > 0) {
        movementSpeed = -movementSpeed;
    }
    const engine::Vec2 landing = landingPoint();
    const float direction = std::atan2(landing.y - position.y, landing.x - position.x);
    const engine::Vec2 next{position.x - 3 * movementSpeed,
                            position.y + flight.climbFactor * std::sin(direction)};
    if (next.x >= landing.x) {
        dropFlying();
    }
    return next;
}

// `landed` is set at once to end the flight steps, but `walkingOnGround` waits for the jump to
// finish. In between the boss stays in place, and `dropping` suppresses its attacks.
void EnemyBossMezzaran::dropFlying() {
    dropping = true;
    landed = true;
    onPlayAnimationCallback(0, "jump", false, keepingAlive([this] {
                                onPlayAnimation(0, "walk", true);
                                dropping = false;
                                walkingOnGround = true;
                                onBossLanded();
                                onReinforcements();
                            }));
    onChangeBoxPosition({0, 220}); // the hit box comes down to the ground
}

void EnemyBossMezzaran::reactToHit(float percent) {
    // Exactly 60 percent does not start the descent. Only the flag changes here; the next `update`
    // that may act takes the first step.
    if (percent < descentPercent && !descending) {
        descending = true;
    }
}

void EnemyBossMezzaran::die(const std::string& animation) {
    Enemy::die(animation);
    onPlaySound("boss-3_death", false);
}

// Unlike the base version, this neither resets the pose nor clears the track before holding the
// ground attack pose.
void EnemyBossMezzaran::setMovingFlag(bool value) {
    if (!value) {
        onPlayAndPauseAnimation(0, "attack-ground2", true);
    }
    moving = value;
}

void EnemyBossMezzaran::castAttack() {
    if (dropping) {
        return;
    }
    // In the air `canAct` stays set, so the boss keeps flying while it shoots. On the ground it
    // stands still until the attack animation on track 1 completes.
    if (!landed) {
        shoot(1, "rocket_mezzaran", "shoot");
        return;
    }
    onPlayAnimationCallback(1, "attack-ground2", false, keepingAlive([this] { resumeActing(); }));
    canAct = false;
}
