/*
 * Prepares a battle, drives it on a timer and stands between the level model and whoever listens
 * to the manager's events. A level is first built and wired by `initLevel` or `initBonusLevel`;
 * `startGame` then starts the clock that steps it. Level events travel outward through relays,
 * while input and hit reports travel inward to the current level. `levelTimerId` ties the run
 * together: -1 means that no battle runs, and pausing, stopping and clock steps check it. A
 * victory is announced, recorded and then stopped, in that order.
 */
#include "game/battle/model/LevelManager.h"

#include "engine/base/SettingsStore.h"
#include "game/app/GameCore.h"
#include "game/battle/model/BonusLevel.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/TrainingLevel1.h"
#include "game/battle/model/TrainingLevel2.h"
#include "game/battle/model/TrainingLevel3.h"
#include "game/battle/model/TrainingLevel4.h"
#include "game/battle/model/TrainingLevel5.h"
#include "game/battle/model/TrainingLevelMine.h"
#include "game/core/TimerManager.h"
#include "game/data/LevelProgress.h"
#include "game/data/MapLevels.h"
#include "game/data/Store.h"

#include <utility>

namespace {

constexpr float bossShakeSeconds = 2.0f;

// Re-raises every call of the level's event as the manager's event of the same shape. The manager
// lives as long as the process, so the level may keep the reference.
template <class... Args> void relay(EventSlot<void(Args...)>& from, EventSlot<void(Args...)>& to) {
    // Captures the manager's event itself, not its present handler, so a listener that connects to
    // `to` later is still reached. `Args` keeps the types of the signature: a `const std::string&`
    // passes through as a reference, while a value such as a `std::function` is moved on instead
    // of copied again.
    from = [&to](Args... values) { to(std::forward<Args>(values)...); };
}

// The name of the bonus map level numbered `number`, or empty when the map has none.
std::string findBonusLevelName(int number) {
    // Builds the map afresh on each call and returns the first match in group order. An empty
    // result is a legal name for the callers: `levelCompleteSuccess` then records no map level.
    const MapLevels map;
    for (const auto& group : map.groups) {
        for (const auto& [name, level] : group) {
            if (level.isBonus && level.number == number) {
                return name;
            }
        }
    }
    return std::string();
}

} // namespace

// Preparing levels.

void LevelManager::initLevel(levelInfoStuct description, bool hard) {
    description.hard = hard;
    levelDuration = TIME_LEVEL;
    info = std::move(description);
    // `description` has been moved from by now, so the name and the new level are both taken from
    // `info`.
    levelName = info.name;
    level = createLevel(info);
    // The events are connected before the heroes are set up, so that whatever `initCharacter`
    // raises already reaches the manager's listeners.
    connectLevelEvents(*level);
    level->initCharacter();
}

// Chooses the class of level. The numbered lessons come first and only while the level's name is
// not recorded as complete; next comes the mine lesson, whatever the level's number; otherwise an
// ordinary level is made. For example, number 3 gives `TrainingLevel2` until it is won, and after
// that the mine lesson if it is available or else a plain `Level`.
std::shared_ptr<Level> LevelManager::createLevel(const levelInfoStuct& description) const {
    if (!checkCompleteLevel(description.name)) {
        switch (description.number) {
        case 1:
            return std::make_shared<TrainingLevel1>(description);
        case 3:
            return std::make_shared<TrainingLevel2>(description);
        case 6:
            return std::make_shared<TrainingLevel3>(description);
        case 10:
            return std::make_shared<TrainingLevel4>(description);
        case 14:
            return std::make_shared<TrainingLevel5>(description);
        default:
            break;
        }
    }
    if (isTrainingMineAvailable()) {
        return std::make_shared<TrainingLevelMine>(description);
    }
    return std::make_shared<Level>(description);
}

void LevelManager::connectLevelEvents(Level& current) {
    relay(current.onShowPopupSuperAttack, onShowPopupSuperAttack);
    current.onBossDestroyed = [this] { onRunShakeEffect(bossShakeSeconds); };
    current.onLevelComplete = [this] { levelCompleteSuccess(false); };
    current.onTrainingLevelComplete = [this] {
        // The store is asked when the victory arrives, not when the event is connected, so a
        // purchase made during the lesson counts.
        levelCompleteSuccess(!GameCore::getInstance()->store->isFirstByingComplete());
    };
    relay(current.onAllCharactersDestroyed, onAllCharactersDestroyed);
    relay(current.onInitCharacter, onInitCharacter);
    relay(current.onShowPopupInfoCharacter, onShowPopupInfoCharacter);
    relay(current.onSuperAttackReady, onSuperAttackReady);
    relay(current.onUpdateHpCharacter, onUpdateHpCharacter);
    relay(current.onDestroyedCharacter, onDestroyedCharacter);
    relay(current.onUpdateProgressSuperAttack, onUpdateProgressSuperAttack);
    relay(current.onInitShotsCharacter, onInitShotsCharacter);
    relay(current.onUpdateHolderCharacter, onUpdateHolderCharacter);
    relay(current.onBeginSuperAttack, onBeginSuperAttack);
    relay(current.onEndSuperAttack, onEndSuperAttack);
    relay(current.onHealCharacter, onHealCharacter);
    relay(current.onPlayAnimationCharacter, onPlayAnimationCharacter);
    relay(current.onPlayAndPauseAnimationCharacter, onPlayAndPauseAnimationCharacter);
    relay(current.onPlayAnimationCharacterCallback, onPlayAnimationCharacterCallback);
    relay(current.onClearAnimationCharacter, onClearAnimationCharacter);
    relay(current.onAddAnimationCharacterToStack, onAddAnimationCharacterToStack);
    relay(current.onSetupPoseAnimationCharacter, onSetupPoseAnimationCharacter);
    relay(current.onArrowByMine, onArrowByMine);
    relay(current.onClearArrowByMine, onClearArrowByMine);
    relay(current.onClearArrowByCharacter, onClearArrowByCharacter);
    relay(current.onPlaySound, onPlaySound);
    relay(current.onEndSound, onEndSound);
    relay(current.onDetonationBombEnemy, onDetonationBombEnemy);
    relay(current.onPausedEnemy, onPausedEnemy);
    relay(current.onDropTrainingBonus, onDropTrainingBonus);
    relay(current.onArrowByCharacter, onArrowByCharacter);
    relay(current.onArrowBySa, onArrowBySa);
    relay(current.onArrowByEnemy, onArrowByEnemy);
    relay(current.onClearArrowByEnemy, onClearArrowByEnemy);
    relay(current.onHitByEnemy, onHitByEnemy);
    relay(current.onInitShotsEnemy, onInitShotsEnemy);
    relay(current.onDropBonus, onDropBonus);
    relay(current.onUpdateHpEnemy, onUpdateHpEnemy);
    relay(current.onDestroyEnemy, onDestroyEnemy);
    relay(current.onRespawnEnemy, onRespawnEnemy);
    relay(current.onUpdateEnemyPosition, onUpdateEnemyPosition);
    relay(current.onPlayAnimationEnemy, onPlayAnimationEnemy);
    relay(current.onAddAnimationEnemyToStack, onAddAnimationEnemyToStack);
    relay(current.onClearAnimationEnemy, onClearAnimationEnemy);
    relay(current.onSetupPoseAnimationEnemy, onSetupPoseAnimationEnemy);
    relay(current.onPlayAndPauseAnimationEnemy, onPlayAndPauseAnimationEnemy);
    relay(current.onPlayAnimationEnemyCallback, onPlayAnimationEnemyCallback);
    relay(current.onChangeEnemyBoxPosition, onChangeEnemyBoxPosition);
    relay(current.onInitBlockage, onInitBlockage);
}

void LevelManager::initBonusLevel(int number, int, const std::string&) {
    // The gallery plays on the description last prepared; only its number and its name are its
    // own, so that its completion is recorded for the bonus map level and for nothing else.
    info.number = number;
    info.name = findBonusLevelName(number);
    levelDuration = TIME_LEVEL;
    levelName = info.name;
    level = std::make_shared<BonusLevel>(info);
    connectBonusLevelEvents(*level);
    level->initCharacter();
}

// Connects a smaller set than `connectLevelEvents`, plus the bonus score and countdown, which only
// the gallery passes on.
void LevelManager::connectBonusLevelEvents(Level& current) {
    relay(current.onInitCharacter, onInitCharacter);
    relay(current.onRespawnEnemy, onRespawnEnemy);
    relay(current.onUpdateEnemyPosition, onUpdateEnemyPosition);
    relay(current.onDropBonus, onDropBonus);
    relay(current.onInitShotsEnemy, onInitShotsEnemy);
    relay(current.onDestroyEnemy, onDestroyEnemy);
    relay(current.onUpdateHpCharacter, onUpdateHpCharacter);
    relay(current.onInitShotsCharacter, onInitShotsCharacter);
    relay(current.onUpdateHolderCharacter, onUpdateHolderCharacter);
    relay(current.onPlayAnimationCharacter, onPlayAnimationCharacter);
    relay(current.onClearAnimationCharacter, onClearAnimationCharacter);
    relay(current.onClearAnimationEnemy, onClearAnimationEnemy);
    relay(current.onPlaySound, onPlaySound);
    relay(current.onEndSound, onEndSound);
    relay(current.onBonusScore, onBonusScore);
    relay(current.onBonusCountdown, onBonusCountdown);
    // The hero's fall ends the gallery as completed.
    current.onDestroyedCharacter = [this](const std::string&, const std::string&) {
        // The hero's destruction is consumed here and is not passed on as the manager's own
        // `onDestroyedCharacter`.
        levelCompleteSuccess(false);
    };
}

// Only prepares the level that follows `info.number`; `startGame` still has to be called to run
// it.
void LevelManager::initNextLevel() {
    const MapLevels map;
    initLevel(map.getNextLevel(info.number), false);
}

void LevelManager::restartGame() {
    // The old battle must be stopped before the new level exists: `stopGame` pauses the enemies of
    // the current `level` and removes all timers, which would otherwise strike the new one.
    stopGame();
    // `initLevel` takes its description by value, so it works on a copy and can safely move that
    // copy back into `info`.
    initLevel(info, false);
    startGame();
}

// The battle run.

void LevelManager::startGame() {
    onProgressLevel(0, 0);
    shownWaveProgress = 0;
    if (!level) {
        return;
    }
    // Set before `run`, so the level knows the size of its field when it begins to act.
    level->battlefieldSize = battlefieldSize;
    // The clock steps only the level it was started for: after a restart the old clock may step
    // until the frame's removals, and must not step the new level.
    std::weak_ptr<Level> clocked = level;
    levelTimerId = TimerManager::getInstance()->addBasicTimer(
        static_cast<float>(levelDuration), nullptr, [this, clocked](timerInfoStruct step) {
            // The locked pointer also keeps the level alive until its `update` returns, even if a
            // handler raised during the step replaces `level`.
            const auto current = clocked.lock();
            if (!current || current != level || levelTimerId == -1) {
                return;
            }
            // Runs before the step, so a wave spawned by this `update` is reported on the next
            // one.
            updateProgressGame();
            current->update(step.spend);
        });
    GameCore::getInstance()->setPauseGame(false);
    // A level's end pauses it (stopGame); the next battle begins unpaused.
    levelPaused = false;
    level->run();
}

// Raises the progress only when `waveIndex` has grown past the value last shown, not on every
// clock step.
void LevelManager::updateProgressGame() {
    if (level->waveIndex <= shownWaveProgress) {
        return;
    }
    shownWaveProgress = level->waveIndex;
    const float waves = static_cast<float>(level->info.waves.size());
    // The division is done in floats and the percentage is cut, not rounded: with three waves the
    // values are 33, 66 and 100.
    onProgressLevel(0, static_cast<int>(static_cast<float>(level->waveIndex) / waves * 100.0f));
}

void LevelManager::pauseGame() {
    setBattlePaused(true);
}

void LevelManager::resumeGame() {
    setBattlePaused(false);
}

void LevelManager::setBattlePaused(bool paused) {
    // Also protects the use of `level` below: the clock is started only when a level exists.
    if (levelTimerId == -1) {
        return;
    }
    GameCore::getInstance()->setPauseGame(paused);
    if (paused) {
        level->pauseAllEnemy();
    } else {
        level->resumeAllEnemy();
    }
    levelPaused = paused;
}

void LevelManager::stopGame() {
    if (levelTimerId == -1) {
        return;
    }
    // Must come before the id is cleared, because `setBattlePaused` does nothing once
    // `levelTimerId` is -1.
    pauseGame();
    // A clock step still due in this frame sees -1 and returns without touching the level. A
    // second `stopGame` returns early for the same reason.
    levelTimerId = -1;
    TimerManager::getInstance()->removeAllTimers();
    // The level's end is the last chance to save what a failed write left behind.
    engine::SettingsStore::shared().flush();
}

void LevelManager::levelCompleteSuccess(bool showShop) {
    // Raised before the win is recorded: the game-over popup asks for the reward now, and the
    // first win pays more.
    if (showShop) {
        onLevelCompleteShowShop();
    } else {
        onLevelComplete();
    }
    // Remembers that the mine lesson was won, so `isTrainingMineAvailable` turns false and
    // `createLevel` does not offer it again.
    if (level->getLvlType() == "training_mine") {
        engine::SettingsStore::shared().setBool(mineTrainingKey, true);
    }
    if (!level->info.name.empty()) {
        saveCompleteLevel(level->info.name);
    }
    onLevelComplete(); // the game-over popup ignores a second request
    // Comes last because `stopGame` flushes the settings store, which by then holds the mine flag
    // set above.
    stopGame();
}

bool LevelManager::checkCompleteLevel(const std::string& levelName) {
    return LevelProgress::isComplete(levelName);
}

void LevelManager::saveCompleteLevel(const std::string& levelName) {
    LevelProgress::saveComplete(levelName);
}

bool LevelManager::isTrainingMineAvailable() const {
    // The lesson needs at least one mine in the store, so with a count of 0 it waits for a later
    // level.
    return !engine::SettingsStore::shared().getBool(mineTrainingKey, false) &&
           GameCore::getInstance()->store->getCountMines() >= 1;
}

// Input.

void LevelManager::selectCharacter(const std::string& heroName) {
    if (level) {
        level->setSelectCharacter(heroName);
    }
}

void LevelManager::beginTouchEvent(engine::Vec2 point) {
    if (level) {
        level->beginTouchEvent(point);
    }
}

void LevelManager::changeTouchPoint(engine::Vec2 point) {
    if (level) {
        level->changeTouchPoint(point);
    }
}

void LevelManager::endTouchEvent() {
    if (level) {
        level->endTouchEvent();
    }
}

void LevelManager::hitByEnemy(long enemyId) {
    if (!level) {
        return;
    }
    // Damage and its type are read from the hero selected when the shot lands. With no hero to
    // read from, the hit is dropped.
    if (const auto hero = level->getSelectCharacter()) {
        level->hitByEnemy(enemyId, hero->getDamageHit(), hero->info.typeDamage);
    }
}

void LevelManager::hitByCharacter(long enemyId, const std::string& heroName) {
    if (level) {
        level->hitByCharacter(enemyId, heroName);
    }
}

bool LevelManager::enemyIntersectBlockage(long enemyId, const std::string& helperName, bool entering) {
    return level && level->enemyIntersectBlockage(enemyId, helperName, entering);
}

void LevelManager::sePositionEnemy(long enemyId, engine::Vec2 point) {
    if (level) {
        level->setPositionEnemy(enemyId, point);
    }
}

void LevelManager::stopMoveEnemy(long enemyId) {
    if (level) {
        level->stopMoveEnemy(enemyId);
    }
}

void LevelManager::endAttackEnemy(long enemyId) {
    if (level) {
        level->endAttackEnemy(enemyId);
    }
}

void LevelManager::rebornCharacter() {
    if (level) {
        level->rebornCharacter();
    }
}

void LevelManager::lootByBomb() {
    // The cast gives null both for a missing level and for one that is not a gallery, so the call
    // then does nothing.
    if (auto* bonus = dynamic_cast<BonusLevel*>(level.get())) {
        bonus->lootByBomb();
    }
}

// Super attacks.

void LevelManager::useSuperAttack(const std::string& heroName) {
    if (!level) {
        return;
    }
    level->useSuperAttack(heroName);
    // Kept for `activateSuperAttack`, which receives no name. An unknown name stores null, and the
    // later activation is then skipped.
    superAttackCharacter = findCharacter(heroName);
}

void LevelManager::activateSuperAttack() {
    if (superAttackCharacter) {
        superAttackCharacter->addSuperAttack();
    }
}

// Adds a super attack to the named hero directly, without a preceding `useSuperAttack` and without
// changing the remembered hero.
void LevelManager::useBonus(const std::string& heroName) {
    if (const auto hero = findCharacter(heroName)) {
        hero->addSuperAttack();
    }
}

void LevelManager::onSaAvtivated() {
    // Only these two lessons react to the activation; for other levels, or with no level, both
    // casts give null.
    if (auto* lesson2 = dynamic_cast<TrainingLevel2*>(level.get())) {
        lesson2->runSoldiers();
    } else if (auto* lesson3 = dynamic_cast<TrainingLevel3*>(level.get())) {
        lesson3->onSaAvtivated();
    }
}

// Returns null when there is no level or no hero of that name, so callers test the result before
// using it.
std::shared_ptr<Character> LevelManager::findCharacter(const std::string& heroName) const {
    if (!level) {
        return nullptr;
    }
    const auto found = level->characters.find(heroName);
    return found == level->characters.end() ? nullptr : found->second;
}
