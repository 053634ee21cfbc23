#pragma once

#include "game/battle/model/Level.h"

#include <memory>
#include <string>

// Seconds of the battle clock: long enough never to run out during a battle.
constexpr int TIME_LEVEL = 9999999;

// The one long-lived controller between the battle model and the battle scenes: it picks and
// creates the level for a description, connects the level's events to its own (which the scene
// fills), runs the battle clock, starts, pauses, resumes, stops, restarts and advances levels,
// records won levels, and forwards the scene's touches and hit reports to the level.
class LevelManager {
public:
    static inline const std::string mineTrainingKey = "complete_mine_training";

    LevelManager() = default;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Prepares the level (ordinary, a lesson or the mine lesson) without starting it.
    void initLevel(levelInfoStuct description, bool hard);
    // A bonus gallery for the bonus map level numbered `number`; the other two are not used.
    void initBonusLevel(int number, int, const std::string&);
    void initNextLevel();
    void restartGame();

    // Called by the scene once its events and `battlefieldSize` are set.
    void startGame();
    // Pause, resume and stop do nothing while no battle runs.
    void pauseGame();
    void resumeGame();
    void stopGame();
    // The level was won; `showShop` leads the player to the shop afterwards.
    void levelCompleteSuccess(bool showShop);
    // Reports a newly spawned wave to the scene's progress bar.
    void updateProgressGame();

    static bool checkCompleteLevel(const std::string& levelName);
    static void saveCompleteLevel(const std::string& levelName);
    bool isTrainingMineAvailable() const;

    // The scene's input, forwarded to the level.
    void selectCharacter(const std::string& heroName);
    void beginTouchEvent(engine::Vec2 point);
    void changeTouchPoint(engine::Vec2 point);
    void endTouchEvent();
    // The selected hero's shot hit this enemy.
    void hitByEnemy(long enemyId);
    void hitByCharacter(long enemyId, const std::string& heroName);
    bool enemyIntersectBlockage(long enemyId, const std::string& helperName, bool entering);
    void sePositionEnemy(long enemyId, engine::Vec2 point);
    void stopMoveEnemy(long enemyId);
    void endAttackEnemy(long enemyId);
    void rebornCharacter();
    // A bonus collected in the bonus gallery.
    void lootByBomb();

    // Super attacks.
    void useSuperAttack(const std::string& heroName);
    // One more item for the hero of the last super-attack request (paid in the offer popup).
    void activateSuperAttack();
    // A collected super-attack bonus: one item for the named hero.
    void useBonus(const std::string& heroName);
    // A training bonus was collected.
    void onSaAvtivated();

    levelInfoStuct info;
    std::string levelName;
    int levelDuration = 70; // seconds
    int levelTimerId = -1;  // the battle clock; -1 while no battle runs
    bool levelPaused = false;
    int shownWaveProgress = 0;
    std::shared_ptr<Level> level;
    std::shared_ptr<Character> superAttackCharacter;
    engine::Size battlefieldSize;

    LevelEvent onLevelComplete;
    LevelEvent onLevelCompleteShowShop;
    LevelEvent onShowPopupSuperAttack;
    LevelIntEvent onBonusScore;
    LevelIntEvent onBonusCountdown;
    EventSlot<void(float seconds)> onRunShakeEffect;
    EventSlot<void(int, int percent)> onProgressLevel;
    HeroAnimationNameEvent onInitCharacter;
    EnemyShotsEvent onInitShotsEnemy;
    BonusDropEvent onDropBonus;
    EnemyDetonationEvent onDetonationBombEnemy;
    EnemyRespawnEvent onRespawnEnemy;
    EnemyPositionEvent onUpdateEnemyPosition;
    EnemyIntEvent onUpdateHpEnemy;
    EnemyAnimationNameEvent onDestroyEnemy;
    EnemyAnimationEvent onPlayAnimationEnemy;
    EnemyAnimationEvent onAddAnimationEnemyToStack;
    EnemyTrackEvent onClearAnimationEnemy;
    HeroEnemyEvent onHitByEnemy;
    EnemyEvent onArrowByEnemy;
    EnemyEvent onClearArrowByEnemy;
    BonusDropEvent onDropTrainingBonus;
    LevelNameEvent onArrowBySa;
    LevelEvent onArrowByCharacter;
    EnemyFlagEvent onPausedEnemy;
    EnemyEvent onSetupPoseAnimationEnemy;
    EnemyAnimationEvent onPlayAndPauseAnimationEnemy;
    EnemyAnimationCallbackEvent onPlayAnimationEnemyCallback;
    EnemyOffsetEvent onChangeEnemyBoxPosition;
    SoundEvent onPlaySound;
    LevelNameEvent onEndSound;
    LevelEvent onClearArrowByCharacter;
    LevelEvent onArrowByMine;
    LevelEvent onClearArrowByMine;
    LevelEvent onAllCharactersDestroyed;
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
    HeroAnimationEvent onPlayAndPauseAnimationCharacter;
    HeroAnimationCallbackEvent onPlayAnimationCharacterCallback;
    HeroAnimationEvent onPlayAnimationCharacter;
    HeroTrackEvent onClearAnimationCharacter;
    HeroAnimationEvent onAddAnimationCharacterToStack;
    LevelNameEvent onSetupPoseAnimationCharacter;
    BlockageEvent onInitBlockage;

private:
    // The class that plays this description: a lesson while its map level has not been won, the
    // mine lesson when it is due, otherwise an ordinary level.
    std::shared_ptr<Level> createLevel(const levelInfoStuct& description) const;
    void connectLevelEvents(Level& current);
    void connectBonusLevelEvents(Level& current);
    // Pauses or resumes every unlocked timer and the enemies; nothing while no battle runs.
    void setBattlePaused(bool paused);
    std::shared_ptr<Character> findCharacter(const std::string& heroName) const;
};
