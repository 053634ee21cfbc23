/*
 * Drives an enemy's life with timers and battle-clock steps. `runAndAttack` schedules the delayed
 * entry and two distance checks that work on timer ticks: one halts the walk, the other hands over
 * to an attack countdown that renews itself. A hit goes from `obtainDamage` through `takeDamage`
 * to either `reactToHit` or `die`, which removes those checks and the countdown. The flags
 * `canAct`, `moving`, `stunned`, `paused` and `dead` are shared by all these paths. Timer
 * callbacks use `shared_from_this`, so a shared pointer must own the enemy before it is started.
 */
#include "game/battle/model/Enemy.h"

#include "engine/base/Random.h"
#include "game/core/SaturatedInt.h"
#include "game/core/TimerManager.h"

namespace {

// The distance checks live on long countdowns that only serve their progress ticks.
constexpr float distanceCheckSeconds = 9999;
constexpr int minDistance = 200;
constexpr float startMargin = 100;

} // namespace

Enemy::Enemy(const enemyInfoStruct& info, engine::Size fieldSize)
    : id(TimerManager::getInstance()->nextEnemyId++), name(info.name), title(info.title), hp(info.hp),
      movementSpeed(info.movementSpeed), damage(info.damage), attackSpeed(info.attackSpeed),
      attackDistance(info.attackDistance), stopDistance(info.stopDistance), scale(info.scale),
      loot(info.loot), type(info.type), currentHp(info.hp), baseSpeed(info.movementSpeed),
      createdAt(std::chrono::steady_clock::now()), fieldSize(fieldSize),
      attackInterval(static_cast<float>(info.attackSpeed)) {
    // During construction this runs the base version even for a class that overrides it.
    generateStartPosition();
}

Enemy::~Enemy() = default;

std::string Enemy::getAnimNameIdle() {
    return walkAnimation;
}

std::string Enemy::getAnimNameDestoy() {
    return deathAnimation;
}

std::string Enemy::getAnimNamePause() {
    return std::string();
}

// Picks a random lane just outside the right edge. With a height of 640 there are 560 lanes, so y
// is at least 1 and at most 560, which keeps the top 80 units free. A height of 80 or less leaves
// no lanes and gives y 1.
void Enemy::generateStartPosition() {
    const int lanes = static_cast<int>(fieldSize.height) - 80;
    const int lane = lanes > 0 ? engine::Random::shared().range(0, lanes - 1) : 0;
    startPosition = {fieldSize.width + startMargin, static_cast<float>(lane + 1)};
    position = startPosition;
}

void Enemy::runAndAttack() {
    run();
    attack();
}

void Enemy::run() {
    appearAfterDelay();
    startStopDistanceCheck(); // already running during the delay
}

void Enemy::attack() {
    startAttackDistanceCheck();
    attacking = true;
}

void Enemy::appearAfterDelay(std::function<void()> entered) {
    const float delay = 0.5f + 2.0f * engine::Random::shared().unit();
    startCountdown(delay, [this, entered = std::move(entered)] {
        // `die` does not cancel this countdown, so an enemy killed before it enters must not be
        // set acting again here.
        canAct = !dead;
        moving = true;
        onRespawn(name, getAnimNameIdle());
        if (entered) {
            entered();
        }
    });
}

void Enemy::enterAt(engine::Vec2 point) {
    position = point;
    canAct = true;
    moving = true;
    onRespawn(name, getAnimNameIdle());
}

void Enemy::startAttackDistanceCheck() {
    attackDistanceTimerId = TimerManager::getInstance()->addBasicTimer(
        distanceCheckSeconds, nullptr,
        [self = shared_from_this()](timerInfoStruct) { self->checkAttackDistance(); });
}

void Enemy::startStopDistanceCheck() {
    stopDistanceTimerId = TimerManager::getInstance()->addBasicTimer(
        distanceCheckSeconds, nullptr,
        [self = shared_from_this()](timerInfoStruct) { self->checkStopDistance(); });
}

// Adjusts the stored distance in place; repeating it on later ticks changes nothing more. On a
// field 960 wide, 1200 becomes 910 and 50 becomes 200. The minimum is applied last, so it wins on
// a very narrow field.
void Enemy::correctDistance(int& distance) const {
    if (distance > fieldSize.width) {
        distance = static_cast<int>(fieldSize.width - 50);
    }
    if (distance < minDistance) {
        distance = minDistance;
    }
}

void Enemy::checkAttackDistance() {
    correctDistance(attackDistance);
    // The check is removed lazily, so a tick may still arrive after it fired.
    if (position.x <= attackDistance && attackDistanceTimerId != -1) {
        removeTimer(attackDistanceTimerId);
        startAttackTimer();
    }
}

void Enemy::checkStopDistance() {
    correctDistance(stopDistance);
    if (position.x <= stopDistance && stopDistanceTimerId != -1) {
        // With distances of 200 for attack and 300 for stopping, the enemy would halt near x 300
        // and never come within 200. Raising the first to 300 lets the attack check fire on a
        // following tick.
        if (attackDistance < stopDistance) {
            attackDistance = stopDistance; // a stopped enemy must be able to attack from where it stands
        }
        removeTimer(stopDistanceTimerId);
        setMovingFlag(false);
    }
}

// Takes the id by reference to reset it to -1, the mark for "no timer" that the checks test; a
// second call then does nothing.
void Enemy::removeTimer(int& timerId) {
    if (timerId != -1) {
        TimerManager::getInstance()->removeTimer(timerId);
        timerId = -1;
    }
}

// Attacks at once when first called, then once per `attackInterval`. While paused or stunned the
// attack is skipped, not saved up, but the countdown is still renewed so the rhythm goes on
// afterwards.
void Enemy::startAttackTimer() {
    if (dead) {
        return; // a dead enemy's rhythm ends with it
    }
    if (attacking && !paused && !stunned) {
        castAttack();
    }
    if (attackTimerId == -1) {
        attackTimerId = startCountdown(attackInterval, [this] {
            // Must be cleared before the call below, which would otherwise take the countdown as
            // still running and not start the next one.
            attackTimerId = -1;
            startAttackTimer();
        });
    }
}

void Enemy::endAttack() {
    resumeActing();
}

void Enemy::setMovingFlag(bool value) {
    if (!value) {
        onSetupPoseAnimation();
        onClearAnimation(0);
        onPlayAndPauseAnimation(0, getAnimNamePause(), false);
    }
    moving = value;
}

// Untyped damage passes unchanged. A typed hit of 100 becomes about 146 against the same type and
// 68.5 against another, before the conversion to int. The wide type keeps the product from
// overflowing an int.
int Enemy::calculateDamageToType(const std::string& damageType, int damage) const {
    if (damageType.empty()) {
        return damage;
    }
    const float factor = damageType == type ? sameTypeFactor : otherTypeFactor;
    return saturatedInt(static_cast<long double>(damage) * factor);
}

float Enemy::takeDamage(int damage, const std::string& damageType) {
    // Not clamped at zero: with hp 200 and 50 points left, an untyped hit of 80 gives -30, which
    // is returned as -15 percent.
    currentHp = saturatedInt(static_cast<long double>(currentHp) - calculateDamageToType(damageType, damage));
    if (hp <= 0) {
        return 0;
    }
    return static_cast<float>(currentHp) / static_cast<float>(hp) * 100.0f;
}

// Removes just the three timers whose ids are stored. Other countdowns still run out after death,
// so their callbacks have to test `dead` themselves.
void Enemy::die(const std::string& animation) {
    onUpdateHp(0);
    onDestroyed(animation);
    dead = true;
    canAct = false;
    removeTimer(attackDistanceTimerId);
    removeTimer(stopDistanceTimerId);
    removeTimer(attackTimerId);
}

void Enemy::obtainDamage(int damage, const std::string& damageType) {
    const float percent = takeDamage(damage, damageType);
    if (percent <= 0 && !dead) {
        die(getAnimNameDestoy());
        // `die` has already reported 0, so reporting the percentage below as well would overwrite
        // it with a negative one.
        return;
    }
    if (!dead) {
        reactToHit(percent);
    }
    onUpdateHp(saturatedInt(percent)); // a dead enemy hit again reports its negative percentage
}

void Enemy::setPause(bool value) {
    paused = value;
    onPaused(value);
}

// Leaves `canAct` and `moving` alone; walking and attacking test `stunned` themselves, so both
// resume as they were when the stun ends.
void Enemy::setStuningFlag(bool value) {
    if (value) {
        onClearAnimation(0);
    } else {
        onAddAnimationToStack(0, getAnimNameIdle(), true);
    }
    stunned = value;
}

void Enemy::setSlowDownEnemy(bool value) {
    // Without this a repeated slow-down would multiply again: a speed of 2 would drop to 0.5 and
    // then to 0.125.
    if (value == slowed) {
        return;
    }
    slowed = value;
    movementSpeed = value ? movementSpeed * slowDownFactor : baseSpeed;
}

void Enemy::dropBonus(const std::string& heroName) {
    if (bonusDropped) {
        return;
    }
    bonusDropped = true;
    onDropBonus(position, heroName);
}

void Enemy::moveTo(engine::Vec2 point) {
    // On a field 640 high, y 100 gives draw order 540 and y 500 gives 140.
    moveTo(point, static_cast<int>(fieldSize.height - point.y));
}

void Enemy::moveTo(engine::Vec2 point, int drawOrder) {
    position = point;
    onUpdatePosition(position, drawOrder);
}

// A step that would reach x 0 or less is not taken. With `stopsAtEdge` the enemy then also leaves
// its walking animation; without it, it just stays in place.
void Enemy::walk(bool stopsAtEdge) {
    if (!canAct || paused) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    if (nextX > 0 && moving && !stunned) {
        moveTo({nextX, position.y});
    } else if (stopsAtEdge && nextX <= 0 && (moving || stunned)) {
        setMovingFlag(false);
    }
}

void Enemy::detonate(const std::string& animation) {
    if (detonated) {
        return; // the wall and the stop distance may both stop it
    }
    detonated = true;
    onDetonationBomb(position, "boom", animation);
    canAct = false;
}

void Enemy::shoot(int count, const std::string& projectile, const std::string& animation) {
    // Only the number of points matters here; all of them are zero.
    onInitShots(std::vector<engine::Vec2>(count, engine::Vec2()), projectile, animation);
}

void Enemy::shootAtRandomHeight(const std::string& projectile, const std::string& animation) {
    onInitShots({engine::Vec2(0, randomHeight())}, projectile, animation);
}

float Enemy::randomHeight() const {
    const long height = static_cast<long>(fieldSize.height);
    return height > 0 ? static_cast<float>(engine::Rand48::shared().nextLong() % height) : 0;
}

// Actions usually capture a bare `this`. The share held beside them keeps that pointer valid until
// the callback itself is dropped.
std::function<void()> Enemy::keepingAlive(std::function<void()> action) {
    return [self = shared_from_this(), action = std::move(action)] { action(); };
}

int Enemy::startCountdown(float seconds, std::function<void()> finished) {
    return TimerManager::getInstance()->addBasicTimer(seconds, keepingAlive(std::move(finished)), nullptr);
}

// Each run schedules the next, so the first comes after one full period. Death does not cancel the
// pending countdown; it runs out once more, does nothing and ends the chain.
void Enemy::repeatWhileAlive(float seconds, std::function<void()> action) {
    startCountdown(seconds, [this, seconds, action = std::move(action)] {
        if (!dead) {
            action();
            repeatWhileAlive(seconds, action);
        }
    });
}
