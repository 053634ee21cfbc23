#pragma once

#include "engine/base/Geometry.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/EventSlot.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The engine-free model of one attacker: it enters at the right edge, walks left, stops at its stop
// distance, attacks every attack interval once within its attack distance, takes typed damage and
// dies. Everything visible leaves it through the `on…` slots, which the level fills.
// Held by shared pointers (the level's enemy map and the enemy's own timer callbacks).
class Enemy : public std::enable_shared_from_this<Enemy> {
public:
    static constexpr float sameTypeFactor = 1.46f;
    static constexpr float otherTypeFactor = 0.685f;
    static constexpr float slowDownFactor = 0.25f;

    static constexpr engine::Size defaultFieldSize{960, 640};

    Enemy(const enemyInfoStruct& info, engine::Size fieldSize);
    virtual ~Enemy();
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // One battle-clock step (0.01 s); the level clock itself is not used for movement.
    virtual void update(float levelClock) = 0;
    virtual std::string getAnimNameIdle();
    virtual std::string getAnimNameDestoy();
    virtual std::string getAnimNamePause();
    virtual void obtainDamage(int damage, const std::string& damageType);
    // The scene reports that the attack animation finished.
    virtual void endAttack();
    virtual void startAttackTimer();
    virtual void castAttack() {}
    virtual void setMovingFlag(bool value);
    virtual int getDamage() { return damage; }
    virtual void run();
    virtual void generateStartPosition();
    virtual void showBoss() {}
    virtual bool isFlyingEnemy() { return false; }

    // How the level starts every enemy.
    void runAndAttack();
    void attack();
    int calculateDamageToType(const std::string& damageType, int damage) const;
    void setPause(bool value);
    void setStuningFlag(bool value);
    void setSlowDownEnemy(bool value);
    // The enemy has entered the visible field.
    bool isBoxInRespawnRest() const { return position.x < fieldSize.width; }
    // Once per enemy; the level passes the hero it chose (`getRandomCharacter`).
    void dropBonus(const std::string& heroName);

    std::string attackAnimation = "shoot";
    std::string walkAnimation = "walk";
    std::string deathAnimation = "death";

    int id;
    std::string name;
    std::string title;
    int hp;
    float movementSpeed;
    int damage;
    int attackSpeed;
    int attackDistance;
    int stopDistance;
    float scale;
    int loot;
    std::string type;

    int attackDistanceTimerId = -1;
    int stopDistanceTimerId = -1;
    int attackTimerId = -1;
    int currentHp;
    float baseSpeed; // restored when a slow-down ends

    bool boss = false;
    bool canAct = false;
    bool attacking = false;
    bool stunned = false;
    bool moving = false;
    bool dead = false;
    bool paused = false;
    bool slowed = false;
    bool bonusDropped = false;

    std::chrono::steady_clock::time_point createdAt;
    engine::Vec2 position;
    engine::Vec2 startPosition;
    engine::Size fieldSize;
    float attackInterval; // seconds

    // The boss steps aside (retreats or lands): the level may send the next wave.
    EventSlot<void()> onBossLanded;
    EventSlot<void()> onReinforcements;
    EventSlot<void(const std::string& sound, bool loop)> onPlaySound;
    EventSlot<void(const std::string& sound)> onEndSound;
    // The enemy enters the scene.
    EventSlot<void(const std::string& name, const std::string& animation)> onRespawn;
    EventSlot<void(bool paused)> onPaused;
    EventSlot<void(const std::string& animation)> onDestroyed;
    EventSlot<void(engine::Vec2 position, const std::string& effect, const std::string& animation)>
        onDetonationBomb;
    // Placeholder points, one per projectile; the scene chooses their targets.
    EventSlot<void(const std::vector<engine::Vec2>& points, const std::string& projectile,
                   const std::string& animation)>
        onInitShots;
    EventSlot<void(engine::Vec2 position, const std::string& heroName)> onDropBonus;
    EventSlot<void(engine::Vec2 position, int drawOrder)> onUpdatePosition;
    EventSlot<void(int percent)> onUpdateHp;
    EventSlot<void(int track, const std::string& animation, bool loop)> onPlayAndPauseAnimation;
    EventSlot<void(int track, const std::string& animation, bool loop, std::function<void()> completion)>
        onPlayAnimationCallback;
    EventSlot<void(int track, const std::string& animation, bool loop)> onPlayAnimation;
    EventSlot<void(int track, const std::string& animation, bool loop)> onAddAnimationToStack;
    EventSlot<void(int track)> onClearAnimation;
    EventSlot<void()> onSetupPoseAnimation;
    EventSlot<void(engine::Vec2 offset)> onChangeBoxPosition;

protected:
    // Applies the damage-type rule and subtracts; answers the hit points left in percent of hp
    // (0 for a record without hit points, so its first hit kills it).
    float takeDamage(int damage, const std::string& damageType);
    // The death every kind shares: hit-point hook 0, destroyed hook, no more acting or attacking.
    // Kinds that make a sound when they die add it here.
    virtual void die(const std::string& deathAnimation);
    // A hit that leaves the enemy alive, before its hit points are reported; kinds that change form
    // or stage on a hit react here.
    virtual void reactToHit(float) {}
    // Moves to `point` and reports it; enemies lower on the field are drawn in front.
    void moveTo(engine::Vec2 point);
    void moveTo(engine::Vec2 point, int drawOrder);
    // The walking step of the walking kinds; `stopsAtEdge` stops the kinds that cannot leave the field.
    void walk(bool stopsAtEdge);
    // Can act again after an attack or a reaction, unless dead meanwhile.
    void resumeActing() { canAct = !dead; }
    // Enters the field at once at `point` (the bosses).
    void enterAt(engine::Vec2 point);
    // Shows up after a random delay of 0.5 to 2.5 s; `entered` runs right after the respawn hook.
    void appearAfterDelay(std::function<void()> entered = nullptr);
    // Raises the detonation hook once and stops acting.
    void detonate(const std::string& animation);
    void shoot(int count, const std::string& projectile, const std::string& animation);
    void shootAtRandomHeight(const std::string& projectile, const std::string& animation);
    // A height on the field from the 48-bit generator.
    float randomHeight() const;
    // `action` holding a share of this enemy, for timers and animation callbacks that may outlive
    // the level's hold on it.
    std::function<void()> keepingAlive(std::function<void()> action);
    int startCountdown(float seconds, std::function<void()> finished);
    // Runs `action` every `seconds` for as long as the enemy lives.
    void repeatWhileAlive(float seconds, std::function<void()> action);

    bool detonated = false;

private:
    void startAttackDistanceCheck();
    void startStopDistanceCheck();
    void checkAttackDistance();
    void checkStopDistance();
    void correctDistance(int& distance) const;
    void removeTimer(int& timerId);
};
