#pragma once

#include "engine/base/Geometry.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EventSlot.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The engine-free model of one hero on the defence line: its record with the player's shop bonuses,
// hit points, holder and recharge, firing while the touch is held, and its super attack. Everything
// visible leaves it through the `on…` slots, which the level fills.
// Shared by the level, the hero catalog and the handlers; timers hold a share while they run.
class Character : public std::enable_shared_from_this<Character> {
public:
    // Second argument of `onUpdateHolder`: which bar the value is for.
    static constexpr int rechargeBar = 1;
    static constexpr int holderBar = 2;
    // The scheduler key of the repeated fire while the touch is held.
    static const char* const shotKey;

    // Animation names per weapon index.
    struct AnimationTable {
        std::array<const char*, 3> attack;
        std::array<const char*, 3> idle;
        std::array<const char*, 3> death;
    };

    // Throws std::invalid_argument for a record without weapons.
    Character(const characterInfoStruct& info, const AnimationTable& animations);
    virtual ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // One volley of `bulletsInShot` points scattered around `point`, paid with one bullet.
    virtual void initShot(engine::Vec2 point);
    virtual void beginSA() = 0;
    virtual void endSA() {}
    virtual void obtainDamage(int damage);
    // The damage per super-attack strike, or the hit points per heal.
    virtual int getValueSuperAttack() { return info.saValueToUsing; }
    virtual void addBulletInHolder();

    // Selects the weapon at `index`, adding the shop's holder and damage bonuses to it again.
    void initWeapon(int index);
    void setSelect(bool value);
    // Fires at once, then every `delayShot` seconds at `touchPoint` until `endTouchEvent`.
    void beginTouchEvent(engine::Vec2 point);
    void endTouchEvent();

    bool spendBullet();
    int getProcentBulletHolder() const;
    // Every volley restarts the recharge: the holder refills `rechargeTime` after the last one.
    void beginRecharge();
    void clearRecharge();
    void castRecharge();

    int getDamageHit() const { return doubleDamage ? weapon.damage * 2 : weapon.damage; }
    void addHp(int amount);
    void reborn();
    // 1 when an item was spent and the super attack began, else 0.
    int useSuperAttack();
    void addSuperAttack();

    const std::string& getIdleAnimation() const { return idleAnimations[weaponIndex]; }

    characterInfoStruct info; // this hero's own copy, shop bonuses included
    characterWeapons weapon;  // the weapon in use, bonuses included
    engine::Vec2 touchPoint;
    int hp = 0;
    int rechargeTimerId = -1;
    int weaponIndex = 0;
    bool doubleDamage = false;
    int bullets = 0;
    bool inSuperAttack = false;
    bool selected = false;
    bool shotLock = false;
    bool usesHolder = true; // false: bullets are never spent and nothing recharges
    bool recharging = false;
    bool dead = false;
    std::array<std::string, 3> attackAnimations;
    std::array<std::string, 3> idleAnimations;
    std::array<std::string, 3> deathAnimations;

    EventSlot<void()> onSuperAttackReady;
    EventSlot<void()> onBeginSuperAttack;
    // One wave of the super attack's effect.
    EventSlot<void()> onCastingSuperAttack;
    EventSlot<void()> onEndSuperAttack;
    EventSlot<void(int percent)> onUpdateHp;
    EventSlot<void(const std::string& animation)> onDestroyed;
    EventSlot<void(const std::vector<engine::Vec2>& points, const std::string& weapon,
                   const std::string& animation)>
        onInitShots;
    EventSlot<void(int items)> onUpdateProgressSuperAttack;
    EventSlot<void(int value, int bar)> onUpdateHolder;
    EventSlot<void(int track, const std::string& animation, bool loop)> onPlayAnimation;
    EventSlot<void(int track, const std::string& animation, bool loop)> onPlayAndPauseAnimation;
    EventSlot<void(int track, const std::string& animation, bool loop, std::function<void()> completion)>
        onPlayAnimationCallback;
    EventSlot<void(int track)> onClearAnimation;
    EventSlot<void(int track, const std::string& animation, bool loop)> onAddAnimationToStack;
    EventSlot<void()> onSetupPoseAnimation;

protected:
    static std::vector<std::string> namesOf(const AnimationTable& animations,
                                            std::initializer_list<const char*> more);
    // A point drawn uniformly inside the weapon's scatter ellipse around `aim` (48-bit generator).
    engine::Vec2 scatterPoint(engine::Vec2 aim) const;
    // `bulletsInShot` scattered points with the weapon and its attack animation, then the recharge.
    void fireVolley(engine::Vec2 aim);
    void raiseShots(const std::vector<engine::Vec2>& points);
    // Subtracts and reports; true when this hit killed the hero (hit points are then 0).
    bool loseHp(int damage);
    int hpPercent() const;
    // A countdown that holds a share of this hero while it runs.
    int startCountdown(float seconds, std::function<void()> finished,
                       std::function<void(float progress)> tick = nullptr);
    // Raises `onCastingSuperAttack` when the truncated progress reaches a new multiple of 25, so a
    // super attack casts at most five waves (at 0, 25, 50, 75 and 100 percent).
    void castOnQuarter(float progress);
    // Runs `seconds` of super attack casting on quarters, then removes itself and calls `endSA`.
    void runSuperAttackCountdown(float seconds, bool castsOnQuarters);
    // `action` holding a share of this hero, for animation callbacks.
    std::function<void()> keepingAlive(std::function<void()> action);

    int superAttackTimerId = -1;
    int lastCastPercent = -1;

private:
    static void cancelTimer(int& timerId);
};
