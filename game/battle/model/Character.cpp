/*
 * Runs a hero's firing, ammunition, damage and timed super attack, and reports the visible changes
 * through the event slots. A touch fires at once and then through the scheduler; a volley pays in
 * spendBullet, raises its scattered points and restarts the recharge. Subclasses supply beginSA,
 * and those with a timed attack hand over to runSuperAttackCountdown, which calls endSA when it
 * finishes. Countdown timers hold a share of the hero while scheduled fire holds a weak one, so a
 * shared_ptr must own the hero before either starts.
 */
#include "game/battle/model/Character.h"

#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "game/app/GameCore.h"
#include "game/core/SaturatedInt.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float twoPi = 6.28318530717958647692f;

int shopValue(const std::string& item, const std::string& parameter) {
    return GameCore::getInstance()->store->getValueItem(item, parameter);
}

} // namespace

const char* const Character::shotKey = "shotBegan";

Character::Character(const characterInfoStruct& record, const AnimationTable& animations) : info(record) {
    if (info.weapons.empty()) {
        throw std::invalid_argument("hero \"" + info.name + "\" has no weapons");
    }
    // The item key ends in the hero's 1-based position in name order, so the second name reads
    // "sa-2". Adding a catalog name that sorts earlier shifts the keys of those after it.
    const std::string superAttackItem =
        "sa-" + std::to_string(GameCore::getInstance()->characterFactory->getIndexCharacter(info.name));
    info.saValueToUsing += shopValue(superAttackItem, "saValueToUsing");
    initWeapon(0);
    hp = info.hp;
    for (int i = 0; i < 3; ++i) {
        attackAnimations[i] = animations.attack[i];
        idleAnimations[i] = animations.idle[i];
        deathAnimations[i] = animations.death[i];
    }
    // The holder is full now, so there is nothing to recharge yet.
}

Character::~Character() {
    // Scheduler entries are keyed on this address, so they are dropped before the address can be
    // reused.
    engine::Scheduler::main().unscheduleAll(this);
}

// Sorting comes first because std::unique drops only neighbouring duplicates; a table that names
// "dead" three times yields it once.
std::vector<std::string> Character::namesOf(const AnimationTable& animations,
                                            std::initializer_list<const char*> more) {
    std::vector<std::string> names;
    for (const auto* list : {&animations.attack, &animations.idle, &animations.death}) {
        names.insert(names.end(), list->begin(), list->end());
    }
    names.insert(names.end(), more.begin(), more.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// A bad index throws from at() before anything changes. The same index picks from the three-entry
// animation arrays, so it must stay below 3.
void Character::initWeapon(int index) {
    characterWeapons& chosen = info.weapons.at(index);
    weaponIndex = index;
    chosen.holder += shopValue(info.name, "holder");
    chosen.damage += shopValue(info.name, "damage");
    weapon = chosen;
    bullets = weapon.holder;
    onUpdateHolder(getProcentBulletHolder(), holderBar);
}

// A dead hero is forced out of selection and his bar is left alone.
void Character::setSelect(bool value) {
    if (dead) {
        selected = false;
        return;
    }
    selected = value;
    onUpdateHolder(getProcentBulletHolder(), holderBar);
}

// The old schedule is removed before the new one starts, so two touches never fire side by side.
// The repeat reads touchPoint on each firing, so changing that field redirects the later volleys.
void Character::beginTouchEvent(engine::Vec2 point) {
    touchPoint = point;
    auto& scheduler = engine::Scheduler::main();
    scheduler.unschedule(shotKey, this);
    initShot(point);
    scheduler.schedule(shotKey, this, weapon.delayShot, [hero = weak_from_this()](float) {
        if (auto self = hero.lock()) {
            self->initShot(self->touchPoint);
        }
    });
}

void Character::endTouchEvent() {
    engine::Scheduler::main().unschedule(shotKey, this);
}

// The square root spreads points evenly over the ellipse; a plain draw would crowd them at the
// centre. With a width of 80, angle 0 and a second draw of 0.25, the radius is 0.5 and x moves by
// 20, halfway to the edge at 40.
engine::Vec2 Character::scatterPoint(engine::Vec2 aim) const {
    auto& random = engine::Rand48::shared();
    const float angle = static_cast<float>(random.nextDouble()) * twoPi;
    const float radius = std::sqrt(static_cast<float>(random.nextDouble()));
    return {aim.x + radius * std::cos(angle) * weapon.circleScaterWidth * 0.5f,
            aim.y + radius * std::sin(angle) * weapon.circleScaterHeight * 0.5f};
}

// spendBullet refuses during a super attack only when a holder is in use; the second test covers
// heroes without one.
void Character::initShot(engine::Vec2 point) {
    if (spendBullet() && !inSuperAttack) {
        fireVolley(point);
    }
}

// A weapon with zero bulletsInShot still raises an empty list and restarts the recharge.
void Character::fireVolley(engine::Vec2 aim) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < weapon.bulletsInShot; ++i) {
        points.push_back(scatterPoint(aim));
    }
    raiseShots(points);
    beginRecharge();
}

void Character::raiseShots(const std::vector<engine::Vec2>& points) {
    onInitShots(points, weapon.name, attackAnimations[weaponIndex]);
}

bool Character::spendBullet() {
    if (!usesHolder) {
        return true;
    }
    if (bullets <= 0 || inSuperAttack || dead) {
        return false;
    }
    bullets -= 1;
    onUpdateHolder(getProcentBulletHolder(), holderBar);
    return true;
}

// The result is cut to a whole number and not capped: 7 bullets of 30 give 23, and 31 of 30 give
// 103.
int Character::getProcentBulletHolder() const {
    if (weapon.holder <= 0) {
        return 0; // a weapon without a holder has nothing to show
    }
    return static_cast<int>(static_cast<float>(bullets) / static_cast<float>(weapon.holder) * 100.0f);
}

// An id of -1 means no timer, so a second call does nothing. Any other id must still be known to
// the manager, because the timer it returns is used directly.
void Character::cancelTimer(int& timerId) {
    if (timerId != -1) {
        // Stopped at once: a removal alone would let it step again before the next frame.
        TimerManager::getInstance()->getTimer(timerId)->stop();
        TimerManager::getInstance()->removeTimer(timerId);
        timerId = -1;
    }
}

void Character::clearRecharge() {
    cancelTimer(rechargeTimerId);
}

// Does nothing while a recharge is already running, so calling it again cannot postpone the
// refill; beginRecharge does that by clearing first.
void Character::castRecharge() {
    if (!usesHolder || bullets >= weapon.holder || rechargeTimerId != -1) {
        return;
    }
    recharging = true;
    rechargeTimerId = startCountdown(
        weapon.rechargeTime,
        [this] {
            // The id is forgotten even for a dead hero: a leftover one would block the next
            // castRecharge and make clearRecharge stop a timer that has already finished.
            rechargeTimerId = -1;
            if (dead) {
                return;
            }
            bullets = weapon.holder;
            recharging = false;
            onUpdateHolder(100, holderBar);
            onUpdateHolder(0, rechargeBar);
        },
        [this](float progress) {
            if (!dead) {
                onUpdateHolder(progress >= 100 ? 0 : static_cast<int>(progress), rechargeBar);
            }
        });
}

// With a rechargeTime of 2 s and volleys at 0 s and 1.5 s, the holder refills at 3.5 s.
void Character::beginRecharge() {
    if (usesHolder) {
        clearRecharge();
        castRecharge();
    }
}

int Character::hpPercent() const {
    if (info.hp <= 0) {
        return 0;
    }
    return saturatedInt(static_cast<float>(hp) / static_cast<float>(info.hp) * 100.0f);
}

// The subtraction is done in long double so that it cannot overflow an int. With 25 of 100 hit
// points left, a hit for 50 reports -25 percent, then stores 0 and returns true. Setting dead is
// left to the caller.
bool Character::loseHp(int damage) {
    hp = saturatedInt(static_cast<long double>(hp) - damage);
    onUpdateHp(hpPercent()); // before clamping: an overkill reports a negative percentage
    if (hp >= 1) {
        return false;
    }
    hp = 0;
    return !dead; // a dead hero dies only once
}

// Held fire stops before the death is announced, and onDestroyed runs while dead is still false.
// Without the flag set at the end, the next hit would announce the death again.
void Character::obtainDamage(int damage) {
    if (!loseHp(damage)) {
        return;
    }
    endTouchEvent();
    onDestroyed(deathAnimations[weaponIndex]);
    dead = true;
}

// Healing stops at the maximum and does not clear dead; reborn does that.
void Character::addHp(int amount) {
    hp = std::min(hp + amount, info.hp);
    onUpdateHp(hpPercent());
}

void Character::addBulletInHolder() {
    bullets += 1;
    onUpdateHolder(getProcentBulletHolder(), holderBar);
}

// The recharge is cancelled first, since its later ticks would redraw the bar that is emptied
// here. Both animation tracks are cleared before the idle loop starts on track 0.
void Character::reborn() {
    clearRecharge();
    dead = false;
    hp = info.hp;
    bullets = weapon.holder;
    recharging = false;
    onUpdateHp(100);
    onUpdateHolder(100, holderBar);
    onUpdateHolder(0, rechargeBar);
    onClearAnimation(1);
    onClearAnimation(0);
    onSetupPoseAnimation();
    onPlayAnimation(0, idleAnimations[weaponIndex], true);
}

// Death is checked before the stash is touched, so a dead hero loses no item.
int Character::useSuperAttack() {
    if (dead) {
        return 0;
    }
    Stash& stash = *GameCore::getInstance()->stash;
    if (!stash.removeSuperattackItem(info.name)) {
        return 0;
    }
    onUpdateProgressSuperAttack(stash.getSuperattackItem(info.name));
    beginSA();
    return 1;
}

void Character::addSuperAttack() {
    Stash& stash = *GameCore::getInstance()->stash;
    stash.addSuperattackItem(info.name);
    onUpdateProgressSuperAttack(stash.getSuperattackItem(info.name));
}

void Character::castOnQuarter(float progress) {
    const int percent = static_cast<int>(progress);
    if (percent % 25 == 0 && percent != lastCastPercent) {
        lastCastPercent = percent;
        onCastingSuperAttack();
    }
}

// The timer is removed and its id cleared before endSA, so endSA already finds no super attack
// timer running.
void Character::runSuperAttackCountdown(float seconds, bool castsOnQuarters) {
    superAttackTimerId = startCountdown(
        seconds,
        [this] {
            TimerManager::getInstance()->removeTimer(superAttackTimerId);
            superAttackTimerId = -1;
            endSA();
        },
        castsOnQuarters ? std::function<void(float)>([this](float progress) { castOnQuarter(progress); })
                        : nullptr);
}

// The action may capture a bare this, because the returned function owns a share for as long as it
// exists.
std::function<void()> Character::keepingAlive(std::function<void()> action) {
    return [self = shared_from_this(), action = std::move(action)] { action(); };
}

// Both callbacks carry self, which keeps a bare this captured in them valid until the timer lets
// them go. A constructor cannot call this: shared_from_this needs an existing owner.
int Character::startCountdown(float seconds, std::function<void()> finished,
                              std::function<void(float)> tick) {
    auto self = shared_from_this();
    return TimerManager::getInstance()->addBasicTimer(
        seconds, [self, finished = std::move(finished)] { finished(); },
        tick ? std::function<void(timerInfoStruct)>(
                   [self, tick = std::move(tick)](timerInfoStruct step) { tick(step.progress); })
             : nullptr);
}
