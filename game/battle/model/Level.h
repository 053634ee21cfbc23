#pragma once

#include "engine/base/Geometry.h"
#include "game/battle/model/EventSlot.h"
#include "game/data/levelInfoStuct.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Character;
class Enemy;

// Seconds between respawn checks of a level without waves.
constexpr int TIME_RESPAWN_ENEMY = 5;

// The shapes of the level's events, shared with the level manager, which re-raises most of them.
using LevelEvent = EventSlot<void()>;
using LevelIntEvent = EventSlot<void(int value)>;
using LevelNameEvent = EventSlot<void(const std::string& name)>;
using HeroAnimationNameEvent = EventSlot<void(const std::string& hero, const std::string& animation)>;
using HeroIntEvent = EventSlot<void(const std::string& hero, int value)>;
using HeroShotsEvent = EventSlot<void(const std::string& hero, const std::vector<engine::Vec2>& points,
                                      const std::string& weapon, const std::string& animation)>;
using HeroHolderEvent = EventSlot<void(const std::string& hero, int value, int bar)>;
using HeroAnimationEvent =
    EventSlot<void(const std::string& hero, int track, const std::string& animation, bool loop)>;
using HeroAnimationCallbackEvent =
    EventSlot<void(const std::string& hero, int track, const std::string& animation, bool loop,
                   std::function<void()> completion)>;
using HeroTrackEvent = EventSlot<void(const std::string& hero, int track)>;
using SoundEvent = EventSlot<void(const std::string& sound, bool loop)>;
using EnemyEvent = EventSlot<void(long id)>;
using EnemyDetonationEvent =
    EventSlot<void(long id, engine::Vec2 position, const std::string& effect, const std::string& animation)>;
using EnemyFlagEvent = EventSlot<void(long id, bool value)>;
using BonusDropEvent = EventSlot<void(engine::Vec2 position, const std::string& bonus)>;
using HeroEnemyEvent = EventSlot<void(const std::string& hero, long id)>;
using EnemyShotsEvent = EventSlot<void(long id, const std::vector<engine::Vec2>& points,
                                       const std::string& weapon, const std::string& animation)>;
using EnemyIntEvent = EventSlot<void(long id, int value)>;
using EnemyAnimationNameEvent = EventSlot<void(long id, const std::string& animation)>;
using EnemyRespawnEvent = EventSlot<void(long id, const std::string& kind, const std::string& animation)>;
using EnemyPositionEvent = EventSlot<void(long id, engine::Vec2 position, int drawOrder)>;
using EnemyAnimationEvent = EventSlot<void(long id, int track, const std::string& animation, bool loop)>;
using EnemyTrackEvent = EventSlot<void(long id, int track)>;
using EnemyAnimationCallbackEvent = EventSlot<void(long id, int track, const std::string& animation,
                                                   bool loop, std::function<void()> completion)>;
using EnemyOffsetEvent = EventSlot<void(long id, engine::Vec2 offset)>;
using BlockageEvent = EventSlot<void(engine::Vec2 position, const std::string& helper, int ordinal)>;

// The engine-free model of one battle: the heroes on the wall, the enemies on the field, the waves
// and the boss, hit resolution, loot and the reward. It draws nothing: every visible change leaves
// it through an `on…` event, which the level manager connects to the scene. The level manager
// creates it, calls `initCharacter`, then `run` once the scene is attached, then `update` on every
// battle-clock step (0.01 s). Bonus and training levels derive from it.
//
// Timers and the heroes' and enemies' hooks hold the level weakly: a level that has been replaced
// is gone at once, and whatever of it still ticks until the next frame finds nothing to act on.
class Level : public std::enable_shared_from_this<Level> {
public:
    explicit Level(const levelInfoStuct& info);
    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    virtual std::string getLvlType();
    virtual void run();
    virtual void setSelectCharacter(const std::string& name);
    virtual void useSuperAttack(const std::string& name);
    virtual void initCharacter();
    // An enemy's shot reached a hero.
    virtual void hitByCharacter(long enemyId, const std::string& heroName);
    virtual void respawnEnemies();
    virtual void initEnemies(const std::string& kind);
    virtual void update(float levelClock);
    // A hero's shot reached an enemy.
    virtual void hitByEnemy(long enemyId, int damage, const std::string& damageType);
    virtual void resumeAllEnemy();
    // An enemy enters (or leaves) a helper placed on the field; false when nothing applies.
    virtual bool enemyIntersectBlockage(long enemyId, const std::string& helperName, bool entering);
    // The player used a mine.
    virtual void onActivateMine() {}
    virtual void beginTouchEvent(engine::Vec2 point);

    void initCharactersEvents();
    // The selected living hero; failing that the last living hero in name order; failing that the
    // first hero.
    std::string getSelectCharacterName();
    std::shared_ptr<Character> getSelectCharacter();
    void unselectAllCharacters();
    // A living hero chosen uniformly at random; empty when every hero has fallen.
    std::string getRandomCharacter();
    void changeTouchPoint(engine::Vec2 point);
    void endTouchEvent();
    // The scene's projectile that locks the hero has finished.
    void endAttackCharacter(const std::string& name);
    void setPositionEnemy(long id, engine::Vec2 point);
    void stopMoveEnemy(long id);
    void endAttackEnemy(long id);
    void pauseAllEnemy();
    void rebornCharacter();
    void destroyCharacter(const std::string& name, const std::string& animation);
    // The reward in gold; the first win pays five times.
    int getScore();

    void initRespawnEnemies();
    void checkRespawnBoss();
    void respawnEnemiesForBoss(int seconds, const std::string& kind);
    void initBlockage();

    // Super attacks: the hero's begin, casting and end phases.
    void beginSA(const std::string& name);
    void castingSA(const std::string& name);
    void endSA(const std::string& name);

    levelInfoStuct info;
    std::map<std::string, std::shared_ptr<Character>> characters;
    std::set<std::string> deadCharacters; // since the last revive
    std::map<long, std::shared_ptr<Enemy>> enemies;
    std::list<long> removedEnemies;     // dropped from `enemies` at the next step
    std::list<long> superAttackTargets; // struck in the current super-attack round
    std::string selectedName;
    float levelClock = 0;  // seconds since the level started
    float respawnInterval; // seconds
    int respawnTimerId = -1;
    int waitTimerId = -1;
    int score = 0;     // loot, then the reward
    int waveIndex = 0; // waves spawned so far
    bool allWavesSpawned = false;
    bool bossDestroyed = false;
    bool levelWon = false;
    bool bossLanded = false; // a flying boss has landed (or a boss stepped aside)
    engine::Size battlefieldSize;

    LevelEvent onShowPopupSuperAttack;
    LevelEvent onBossDestroyed;
    LevelEvent onLevelComplete;
    LevelEvent onTrainingLevelComplete;
    LevelEvent onAllCharactersDestroyed;
    LevelIntEvent onBonusScore;
    LevelIntEvent onBonusCountdown;
    HeroAnimationNameEvent onInitCharacter;
    LevelNameEvent onShowPopupInfoCharacter;
    LevelNameEvent onSuperAttackReady;
    HeroIntEvent onUpdateHpCharacter;
    HeroAnimationNameEvent onDestroyedCharacter;
    HeroIntEvent onUpdateProgressSuperAttack;
    HeroShotsEvent onInitShotsCharacter;
    HeroHolderEvent onUpdateHolderCharacter;
    LevelNameEvent onBeginSuperAttack;
    LevelNameEvent onEndSuperAttack;
    LevelNameEvent onHealCharacter;
    HeroAnimationEvent onPlayAnimationCharacter;
    HeroAnimationEvent onPlayAndPauseAnimationCharacter;
    HeroAnimationCallbackEvent onPlayAnimationCharacterCallback;
    HeroTrackEvent onClearAnimationCharacter;
    HeroAnimationEvent onAddAnimationCharacterToStack;
    LevelNameEvent onSetupPoseAnimationCharacter;
    LevelEvent onArrowByMine;
    LevelEvent onClearArrowByMine;
    LevelEvent onClearArrowByCharacter;
    SoundEvent onPlaySound;
    LevelNameEvent onEndSound;
    EnemyDetonationEvent onDetonationBombEnemy;
    EnemyFlagEvent onPausedEnemy;
    BonusDropEvent onDropTrainingBonus;
    LevelEvent onArrowByCharacter;
    LevelNameEvent onArrowBySa;
    EnemyEvent onArrowByEnemy;
    EnemyEvent onClearArrowByEnemy;
    HeroEnemyEvent onHitByEnemy;
    EnemyShotsEvent onInitShotsEnemy;
    BonusDropEvent onDropBonus;
    EnemyIntEvent onUpdateHpEnemy;
    EnemyAnimationNameEvent onDestroyEnemy;
    EnemyRespawnEvent onRespawnEnemy;
    EnemyPositionEvent onUpdateEnemyPosition;
    EnemyAnimationEvent onPlayAnimationEnemy;
    EnemyAnimationEvent onAddAnimationEnemyToStack;
    EnemyTrackEvent onClearAnimationEnemy;
    EnemyEvent onSetupPoseAnimationEnemy;
    EnemyAnimationEvent onPlayAndPauseAnimationEnemy;
    EnemyAnimationCallbackEvent onPlayAnimationEnemyCallback;
    EnemyOffsetEvent onChangeEnemyBoxPosition;
    BlockageEvent onInitBlockage;

    // The lane of a new enemy: 100 below `startY` when it would walk within 100 of the first live
    // enemy (in id order) that is that close, or a random lane in the middle half of the field when
    // that would leave the field.
    int chooseLane(int startY) const;

protected:
    // A callable that runs `action` on `self` (a level of any class) while it is alive, and does
    // nothing once it has been released.
    template <class Self, class Action> static auto whileAlive(Self* self, Action action) {
        std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(self->shared_from_this());
        return [weak, action](auto&&... values) {
            if (const auto alive = weak.lock()) {
                action(*alive, std::forward<decltype(values)>(values)...);
            }
        };
    }
    // A hook that re-raises its values as this level's `event`, with `key` (the hero's name or the
    // enemy's id) put first, while the level is alive.
    template <class Event, class Key> auto relayAs(Event Level::*event, Key key) {
        return whileAlive(this, [event, key](Level& level, auto&&... values) {
            (level.*event)(key, std::forward<decltype(values)>(values)...);
        });
    }
    template <class Event> auto relay(Event Level::*event) {
        return whileAlive(this, [event](Level& level, auto&&... values) {
            (level.*event)(std::forward<decltype(values)>(values)...);
        });
    }
    // A registry timer of `seconds` whose end runs `finished` while the level is alive.
    int startTimer(float seconds, std::function<void(Level&)> finished);
    std::shared_ptr<Enemy> findEnemy(long id) const;
    // The hero named `name` with every hook of an ordinary battle connected.
    void connectCharacterEvents(const std::string& name, Character& hero);
    // Only the firing hooks: shots, holder and animations.
    void connectFiringEvents(const std::string& name, Character& hero);
    // The set-up every run shares: idle animation, full health and the super-attack stock of every
    // hero (`shownItems` instead of the stash's count when given).
    void announceCharacters(std::optional<int> shownItems = std::nullopt);
    // The information popup of the weapon that this level unlocks, the first time it is played.
    void announceUnlockedWeapon();
    // A new enemy of `kind` with every level hook connected, not yet on the field.
    std::shared_ptr<Enemy> createEnemy(const std::string& kind);
    // Gives the enemy its lane, puts it on the field and starts it.
    void addEnemy(const std::shared_ptr<Enemy>& enemy);
    void addEnemyAt(const std::shared_ptr<Enemy>& enemy, engine::Vec2 position);
    void enemyDestroyed(Enemy& enemy, const std::string& animation);
    // Starts the waves once; later calls find the respawn clock running and do nothing.
    void startOrdinaryWaves();
    // The wave may come: no live enemy, or only a boss that has landed.
    virtual bool isFieldClear() const;
    // The victory of an ordinary level; lessons report theirs as a training victory.
    virtual void raiseVictory() { onLevelComplete(); }
    void setPauseAll(bool paused);

private:
    void connectLifeEvents(const std::string& name, Character& hero);
    void connectEnemyEvents(Enemy& enemy);
    void spawnWave();
    void waitForClearField();
    // The live enemy on screen, not yet struck this round, with the smallest whole x.
    long chooseSuperAttackTarget() const;
    void strikeEnemy(long id, const std::string& heroName);
    void releaseStun();
};
