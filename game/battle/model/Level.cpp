/*
 * Runs one battle: it creates the heroes and enemies, wires their model events to the level's own
 * hooks, sends the waves and decides victory and reward. The scene is expected to fill those hooks
 * before `run`, and the heroes must already exist, because `run` only announces them. After that
 * two clocks drive the level: timers send waves and escorts, while `update` removes dead enemies,
 * tests for victory and moves the rest. Calls from outside name heroes by string and enemies by
 * id, and an id whose enemy has gone is ignored. Removal waits in `removedEnemies` until the next
 * `update`, so an enemy can die while the enemy map is being walked.
 */
#include "game/battle/model/Level.h"

#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/GameConstants.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr float waveRespawnInterval = 2.0f; // seconds, for a level with waves
constexpr float waitSeconds = 9999;         // the wait for a clear field only serves its steps
constexpr float weaponPopupDelay = 0.1f;
// Enemies closer in height than this count as sharing a lane.
constexpr int laneSpacing = 100;
constexpr int mineDamage = 160;
constexpr int spikesDamage = 1;
// Both the wait before the first escort and the gap between later ones.
constexpr int escortSeconds = 4;
const std::string escortKind = "enemy-7";
// Lets the stun of "character-3" show before its damage lands.
constexpr float delayedStrikeSeconds = 0.3f;
// A round of strikes restarts once every enemy has been struck, if there are fewer than this many.
constexpr std::size_t roundRestartBelow = 5;
constexpr int firstWinFactor = 5;

// Reward by level number: the first row whose bound is at least the number.
struct RewardRow {
    int bound;
    int reward;
};
// Must stay in ascending order of bound, since the first matching row wins: level 20 misses the
// bound 16 and takes the row {32, 36}. A number above 80 matches no row.
constexpr RewardRow rewards[] = {{16, 24}, {32, 36}, {48, 52}, {64, 76}, {80, 110}};

const std::string heroPrefix = "character-";
const std::string enemyPrefix = "enemy-";
const std::string bossPrefix = "boss-";

} // namespace

// For a level with waves the interval is how often the level tries to send one, not the gap
// between waves: a wave also needs a clear field.
Level::Level(const levelInfoStuct& info)
    : info(info),
      respawnInterval(info.waves.empty() ? static_cast<float>(TIME_RESPAWN_ENEMY) : waveRespawnInterval) {}

Level::~Level() {
    // The factory keeps the first hero of each name alive after its battle: a burst it had begun
    // must not fire into the next one.
    for (const auto& [name, hero] : characters) {
        engine::Scheduler::main().unscheduleAll(hero.get());
    }
}

std::string Level::getLvlType() {
    return "simple";
}

// The waves come last because `initRespawnEnemies` sends the first one immediately, and by then
// the heroes are announced, their damage bonus is set and the helpers are placed.
void Level::run() {
    const bool damageBonus = GameCore::getInstance()->stash->isActiveDamageBonus();
    announceCharacters();
    if (damageBonus) {
        for (const auto& [name, hero] : characters) {
            hero->doubleDamage = true;
        }
    }
    announceUnlockedWeapon();
    initBlockage();
    initRespawnEnemies();
}

// `shownItems`, when given, replaces the stash's count for every hero; otherwise each hero's super
// attack progress starts from what the stash holds for that name.
void Level::announceCharacters(std::optional<int> shownItems) {
    const auto stash = GameCore::getInstance()->stash;
    for (const auto& [name, hero] : characters) {
        onInitCharacter(name, hero->getIdleAnimation());
        onUpdateHpCharacter(name, 100);
        onUpdateProgressSuperAttack(name, shownItems ? *shownItems : stash->getSuperattackItem(name));
    }
}

// Tells the player about weapons that this level opens, and only while the level has not been
// completed before, so a replay stays quiet.
void Level::announceUnlockedWeapon() {
    if (LevelManager::checkCompleteLevel(info.name)) {
        return;
    }
    GameCore::getInstance()->store->foreachInCategory(
        shopCategoryWeapons, [this](int, const shopItemStruct& item) {
            if (item.lvlOpening == info.name) {
                // The name is copied into the callback because `item` is only a reference lent for
                // this visit, while the popup fires later.
                startTimer(weaponPopupDelay, [itemName = item.name](Level& level) {
                    level.onShowPopupInfoCharacter(itemName);
                });
            }
        });
}

// Places the helpers bought in the shop. The first parameter's progress selects an entry of its
// value list, and that entry is the number of copies placed.
void Level::initBlockage() {
    GameCore::getInstance()->store->foreachInCategory(
        shopCategoryHelpers, [this](int index, const shopItemStruct& item) {
            if (!item.opened || item.params.empty()) {
                return;
            }
            const itemParamStruct& param = item.params.front();
            // Progress below 1 means there is no entry to read; without this test `step - 1` would
            // wrap around for a progress of 0.
            if (param.progress < 1 || param.value.empty()) {
                return;
            }
            // A step bought beyond the value list keeps its last value, as the shop counts it.
            const std::size_t step = std::min(static_cast<std::size_t>(param.progress), param.value.size());
            // With values {1, 2} and progress 3, step is cut to 2 and `value[1]` gives two copies.
            for (int copy = 0; copy < param.value[step - 1]; ++copy) {
                onInitBlockage({0, 0}, item.name, index + 1);
            }
        });
}

// Heroes.

void Level::initCharacter() {
    // A number listed twice gives one hero, and a name without a hero class is skipped. The name
    // is looked up before the factory is asked, so no surplus hero is made. Must run before `run`,
    // which works on the heroes found here.
    const auto factory = GameCore::getInstance()->characterFactory;
    for (const int number : info.characters) {
        const std::string name = heroPrefix + std::to_string(number);
        if (characters.count(name) == 0) {
            if (auto hero = factory->initCharacter(name)) {
                characters.emplace(name, std::move(hero));
            }
        }
    }
    initCharactersEvents();
    if (!characters.empty()) {
        setSelectCharacter(characters.begin()->first);
    }
}

void Level::initCharactersEvents() {
    for (const auto& [name, hero] : characters) {
        connectCharacterEvents(name, *hero);
    }
}

void Level::connectCharacterEvents(const std::string& name, Character& hero) {
    connectFiringEvents(name, hero);
    connectLifeEvents(name, hero);
}

// These events need no decision from the level, so they pass straight to its matching hook with
// the hero's name added in front.
void Level::connectFiringEvents(const std::string& name, Character& hero) {
    hero.onInitShots = relayAs(&Level::onInitShotsCharacter, name);
    hero.onUpdateHolder = relayAs(&Level::onUpdateHolderCharacter, name);
    hero.onPlayAnimation = relayAs(&Level::onPlayAnimationCharacter, name);
    hero.onPlayAndPauseAnimation = relayAs(&Level::onPlayAndPauseAnimationCharacter, name);
    hero.onPlayAnimationCallback = relayAs(&Level::onPlayAnimationCharacterCallback, name);
    hero.onClearAnimation = relayAs(&Level::onClearAnimationCharacter, name);
    hero.onAddAnimationToStack = relayAs(&Level::onAddAnimationCharacterToStack, name);
    hero.onSetupPoseAnimation = relayAs(&Level::onSetupPoseAnimationCharacter, name);
}

// Destruction and the super attack phases go through the level's own methods, since they change
// its state; the other events here are only passed on. For the begin and end phases the hook is
// raised first and the level acts on heroes and enemies afterwards.
void Level::connectLifeEvents(const std::string& name, Character& hero) {
    hero.onSuperAttackReady = relayAs(&Level::onSuperAttackReady, name);
    hero.onUpdateHp = relayAs(&Level::onUpdateHpCharacter, name);
    hero.onUpdateProgressSuperAttack = relayAs(&Level::onUpdateProgressSuperAttack, name);
    hero.onDestroyed = whileAlive(this, [name](Level& level, const std::string& animation) {
        level.destroyCharacter(name, animation);
    });
    hero.onBeginSuperAttack = whileAlive(this, [name](Level& level) {
        level.onBeginSuperAttack(name);
        level.beginSA(name);
    });
    hero.onCastingSuperAttack = whileAlive(this, [name](Level& level) { level.castingSA(name); });
    hero.onEndSuperAttack = whileAlive(this, [name](Level& level) {
        level.onEndSuperAttack(name);
        level.endSA(name);
    });
}

// Settles on the living hero that is marked selected. If there is none, the last living hero in
// map order is the answer: with 1, 2 and 4 in that order and a selected but dead 2, it is 4. If
// all are dead it is the first hero, and without heroes an empty string. The result is also stored
// in `selectedName`.
std::string Level::getSelectCharacterName() {
    std::string answer = characters.empty() ? std::string() : characters.begin()->first;
    for (const auto& [name, hero] : characters) {
        if (!hero->dead) {
            answer = name;
            if (hero->selected) {
                break;
            }
        }
    }
    selectedName = answer;
    return answer;
}

std::shared_ptr<Character> Level::getSelectCharacter() {
    const auto found = characters.find(getSelectCharacterName());
    return found == characters.end() ? nullptr : found->second;
}

void Level::setSelectCharacter(const std::string& name) {
    const auto found = characters.find(name);
    if (found == characters.end() || found->second->dead) {
        return;
    }
    // Cannot be null here: `found` proves there is at least one hero, so the getter has one to
    // answer with.
    getSelectCharacter()->setSelect(false);
    found->second->setSelect(true);
}

void Level::unselectAllCharacters() {
    for (const auto& [name, hero] : characters) {
        hero->setSelect(false);
    }
}

// Goes by `deadCharacters`, not by the heroes' own flags. That set is emptied when the last hero
// falls, so from then on all of them count as living again.
std::string Level::getRandomCharacter() {
    std::vector<std::string> living;
    for (const auto& [name, hero] : characters) {
        if (deadCharacters.count(name) == 0) {
            living.push_back(name);
        }
    }
    if (living.empty()) {
        return std::string();
    }
    const int last = static_cast<int>(living.size()) - 1;
    return living[static_cast<std::size_t>(engine::Random::shared().range(0, last))];
}

void Level::beginTouchEvent(engine::Vec2 point) {
    if (const auto hero = getSelectCharacter()) {
        hero->beginTouchEvent(point);
    }
}

void Level::changeTouchPoint(engine::Vec2 point) {
    if (const auto hero = getSelectCharacter()) {
        hero->touchPoint = point;
    }
}

void Level::endTouchEvent() {
    if (const auto hero = getSelectCharacter()) {
        hero->endTouchEvent();
    }
}

// Frees the hero for the next shot; "character-3" depends on this call, as its lock holds until
// its projectile has finished.
void Level::endAttackCharacter(const std::string& name) {
    const auto found = characters.find(name);
    if (found != characters.end()) {
        found->second->shotLock = false;
    }
}

// Here the hero is the one being hit. The damage is asked for at the moment of impact, so it
// follows the enemy's current state: "enemy-8" answers 28 for its bomb and its catalog damage once
// it has switched to the pistol.
void Level::hitByCharacter(long enemyId, const std::string& heroName) {
    const auto enemy = findEnemy(enemyId);
    const auto hero = characters.find(heroName);
    if (enemy && hero != characters.end()) {
        hero->second->obtainDamage(enemy->getDamage());
    }
}

void Level::rebornCharacter() {
    deadCharacters.clear(); // everyone stands again, so everyone can fall again
    for (const auto& [name, hero] : characters) {
        hero->reborn();
    }
}

void Level::destroyCharacter(const std::string& name, const std::string& animation) {
    // A second report of the same death stops here, so one hero cannot be counted twice towards
    // the defeat.
    if (!deadCharacters.insert(name).second) {
        return;
    }
    onDestroyedCharacter(name, animation);
    if (deadCharacters.size() == characters.size()) {
        // Cleared before the hook is raised, so that a handler that revives the heroes starts from
        // an empty count.
        deadCharacters.clear();
        onAllCharactersDestroyed();
    }
}

void Level::useSuperAttack(const std::string& name) {
    const auto found = characters.find(name);
    if (found != characters.end()) {
        found->second->useSuperAttack();
    }
}

// Waves and enemies.

void Level::initRespawnEnemies() {
    respawnEnemies();
    respawnTimerId = startTimer(respawnInterval, [](Level& level) { level.initRespawnEnemies(); });
}

// Starts the chain only if no respawn timer was ever booked; a second chain would run alongside
// the first.
void Level::startOrdinaryWaves() {
    if (respawnTimerId == -1) {
        initRespawnEnemies();
    }
}

// A boss that has stepped aside does not block the next wave, but any other survivor does.
bool Level::isFieldClear() const {
    return enemies.empty() || (enemies.size() == 1 && enemies.begin()->second->boss && bossLanded);
}

// Sends the next wave if the field is clear, otherwise makes sure one wait is running. The wait
// sends the wave as soon as the field clears, without waiting for the next regular try.
void Level::respawnEnemies() {
    if (!isFieldClear()) {
        if (waitTimerId == -1) {
            waitForClearField();
        }
        return;
    }
    const int waveCount = static_cast<int>(info.waves.size());
    if (bossLanded) {
        // An empty wave is the cue for a boss that stepped aside to return. The field is clear at
        // this point, so the one enemy left in the map is that boss.
        if (waveIndex < waveCount && info.waves[static_cast<std::size_t>(waveIndex)].empty() &&
            !enemies.empty()) {
            enemies.begin()->second->showBoss();
        }
        bossLanded = false;
    }
    if (waveIndex < waveCount) {
        spawnWave();
    } else {
        // Reached only on a try after the last wave, with the field clear again; it is one of the
        // two conditions that permit victory.
        allWavesSpawned = true;
    }
}

void Level::spawnWave() {
    allWavesSpawned = false;
    const std::vector<int> wave = info.waves[static_cast<std::size_t>(waveIndex)];
    for (const int kind : wave) {
        initEnemies(enemyPrefix + std::to_string(kind));
    }
    // Counted before the boss check, so `waveIndex` there is the number of waves already sent, the
    // current one included.
    ++waveIndex;
    checkRespawnBoss();
}

void Level::waitForClearField() {
    // Only the step callback, the third argument, does any work. It removes its own timer and
    // resets the id before sending the wave, so that a later blocked try can start a new wait.
    waitTimerId = TimerManager::getInstance()->addBasicTimer(
        waitSeconds, nullptr, whileAlive(this, [](Level& level, timerInfoStruct) {
            if (level.waitTimerId != -1 && level.isFieldClear()) {
                TimerManager::getInstance()->removeTimer(level.waitTimerId);
                level.waitTimerId = -1;
                level.respawnEnemies();
            }
        }));
}

// Boss 1 joins the last wave, boss 2 the fourth and boss 3 the second. Since `waveIndex` only
// grows by one per wave, each of these comes once.
void Level::checkRespawnBoss() {
    const int kind = info.boss;
    if (kind == 0) {
        return;
    }
    const int waveCount = static_cast<int>(info.waves.size());
    bool comes = true; // any other kind comes after every wave
    switch (kind) {
    case 1:
        comes = waveIndex == waveCount;
        break;
    case 2:
        comes = waveIndex == 4;
        break;
    case 3:
        comes = waveIndex == 2;
        break;
    default:
        break;
    }
    if (comes) {
        initEnemies(
            GameCore::getInstance()->enemiesFactory->getInfoByName(bossPrefix + std::to_string(kind)).name);
    }
}

// Sends one enemy of `kind` after each delay and books the next, until the boss is destroyed. The
// flag is tested when the timer ends, so an escort already booked when the boss dies is not sent.
void Level::respawnEnemiesForBoss(int seconds, const std::string& kind) {
    startTimer(static_cast<float>(seconds), [seconds, kind](Level& level) {
        if (!level.bossDestroyed) {
            level.initEnemies(kind);
            level.respawnEnemiesForBoss(seconds, kind);
        }
    });
}

void Level::initEnemies(const std::string& kind) {
    if (const auto enemy = createEnemy(kind)) {
        addEnemy(enemy);
    }
}

std::shared_ptr<Enemy> Level::createEnemy(const std::string& kind) {
    auto enemy = GameCore::getInstance()->enemiesFactory->createEnemyWithName(kind, battlefieldSize);
    if (enemy) {
        if (info.hard && info.hardValue > 0) {
            // A hard-mode replay: every enemy of the level, bosses and escorts too, is that much tougher.
            enemy->hp = static_cast<int>(static_cast<float>(enemy->hp) * info.hardValue);
            // Current hit points were set from the catalog value when the enemy was made, so they
            // must be raised too or it would start wounded. With 150 hit points and a factor of
            // 1.5 both become 225; fractions are cut off.
            enemy->currentHp = enemy->hp;
        }
        connectEnemyEvents(*enemy);
    }
    return enemy;
}

// Only the height is chosen here; the enemy keeps the x its own model gave it.
void Level::addEnemy(const std::shared_ptr<Enemy>& enemy) {
    const float y = static_cast<float>(chooseLane(static_cast<int>(enemy->startPosition.y)));
    addEnemyAt(enemy, {enemy->position.x, y});
}

void Level::addEnemyAt(const std::shared_ptr<Enemy>& enemy, engine::Vec2 position) {
    enemy->position = position;
    // Must come before `runAndAttack`: the hooks raised from there carry only the id, and a
    // listener that calls back needs `findEnemy` to succeed.
    enemies[enemy->id] = enemy;
    enemy->runAndAttack();
}

// Keeps the wanted height unless an enemy is less than 100 away, and then moves 100 down: wanting
// 300 with one at 250 gives 200. Below 1 it draws from the middle half of the field instead, 160
// to 480 for a height of 640. Only the first such enemy found moves the lane.
int Level::chooseLane(int startY) const {
    int y = startY;
    for (const auto& [id, enemy] : enemies) {
        if (std::abs(static_cast<int>(enemy->position.y) - y) < laneSpacing) {
            y -= laneSpacing;
            if (y < 1) {
                const int h = static_cast<int>(battlefieldSize.height);
                y = engine::Random::shared().range(h / 4, h - h / 4);
            }
            break;
        }
    }
    return y;
}

// Most events are passed on with the enemy's id in front; sounds and bonus drops go without it.
void Level::connectEnemyEvents(Enemy& enemy) {
    const long id = enemy.id;
    enemy.onRespawn = relayAs(&Level::onRespawnEnemy, id);
    enemy.onUpdatePosition = relayAs(&Level::onUpdateEnemyPosition, id);
    enemy.onChangeBoxPosition = relayAs(&Level::onChangeEnemyBoxPosition, id);
    enemy.onUpdateHp = relayAs(&Level::onUpdateHpEnemy, id);
    enemy.onInitShots = relayAs(&Level::onInitShotsEnemy, id);
    enemy.onPaused = relayAs(&Level::onPausedEnemy, id);
    enemy.onPlaySound = relay(&Level::onPlaySound);
    enemy.onEndSound = relay(&Level::onEndSound);
    enemy.onPlayAnimation = relayAs(&Level::onPlayAnimationEnemy, id);
    enemy.onAddAnimationToStack = relayAs(&Level::onAddAnimationEnemyToStack, id);
    enemy.onClearAnimation = relayAs(&Level::onClearAnimationEnemy, id);
    enemy.onSetupPoseAnimation = relayAs(&Level::onSetupPoseAnimationEnemy, id);
    enemy.onPlayAndPauseAnimation = relayAs(&Level::onPlayAndPauseAnimationEnemy, id);
    enemy.onPlayAnimationCallback = relayAs(&Level::onPlayAnimationEnemyCallback, id);
    enemy.onDropBonus = relay(&Level::onDropBonus);
    Enemy* const self = &enemy; // raised by the enemy itself, so it is alive then
    enemy.onDestroyed = whileAlive(
        this, [self](Level& level, const std::string& animation) { level.enemyDestroyed(*self, animation); });
    // A detonation removes the enemy but adds no loot here; loot is counted in `enemyDestroyed`.
    enemy.onDetonationBomb = whileAlive(this, [id](Level& level, engine::Vec2 point,
                                                   const std::string& effect, const std::string& animation) {
        level.onDetonationBombEnemy(id, point, effect, animation);
        level.removedEnemies.push_back(id);
    });
    enemy.onBossLanded = whileAlive(this, [](Level& level) { level.bossLanded = true; });
    enemy.onReinforcements =
        whileAlive(this, [](Level& level) { level.respawnEnemiesForBoss(escortSeconds, escortKind); });
}

// Runs inside the enemy's own call, so the enemy is only listed for removal; erasing it now could
// drop the map's share while its code is still running.
void Level::enemyDestroyed(Enemy& enemy, const std::string& animation) {
    score += enemy.loot;
    onDestroyEnemy(enemy.id, animation);
    removedEnemies.push_back(enemy.id);
    if (enemy.boss) {
        bossDestroyed = true;
        onBossDestroyed();
    }
}

std::shared_ptr<Enemy> Level::findEnemy(long id) const {
    const auto found = enemies.find(id);
    return found == enemies.end() ? nullptr : found->second;
}

void Level::update(float clock) {
    levelClock = clock;
    for (const long id : removedEnemies) {
        // An id may be listed twice, by a detonation and by a death; erasing one that is already
        // gone does nothing.
        enemies.erase(id);
    }
    removedEnemies.clear();
    // Tested after the removals, so the last enemy's death counts in this same step. A destroyed
    // boss makes unsent waves unnecessary, but escorts still on the field must fall first.
    // `levelWon` makes the victory fire once.
    if ((allWavesSpawned || bossDestroyed) && enemies.empty() && !levelWon) {
        levelWon = true;
        raiseVictory();
    }
    for (const auto& [id, enemy] : enemies) {
        enemy->update(clock);
    }
}

// Hits.

void Level::hitByEnemy(long enemyId, int damage, const std::string& damageType) {
    if (const auto enemy = findEnemy(enemyId)) {
        enemy->obtainDamage(damage, damageType);
    }
}

// Called when an enemy enters or leaves a helper. A mine or spikes strike on entering, while any
// other helper slows the enemy until it leaves. Answers false when the helper has no effect: the
// enemy flies or is already gone.
bool Level::enemyIntersectBlockage(long enemyId, const std::string& helperName, bool entering) {
    const auto enemy = findEnemy(enemyId);
    if (!enemy || enemy->isFlyingEnemy()) {
        return false;
    }
    if (!entering) {
        enemy->setSlowDownEnemy(false);
    } else if (helperName == "mine") {
        enemy->obtainDamage(mineDamage, "");
    } else if (helperName == "spikes") {
        enemy->obtainDamage(spikesDamage, "");
    } else {
        enemy->setSlowDownEnemy(true);
    }
    return true;
}

void Level::setPositionEnemy(long id, engine::Vec2 point) {
    if (const auto enemy = findEnemy(id)) {
        enemy->position = point;
    }
}

void Level::stopMoveEnemy(long id) {
    if (const auto enemy = findEnemy(id)) {
        enemy->setMovingFlag(false);
    }
}

void Level::endAttackEnemy(long id) {
    if (const auto enemy = findEnemy(id)) {
        enemy->endAttack();
    }
}

void Level::pauseAllEnemy() {
    setPauseAll(true);
}

void Level::resumeAllEnemy() {
    setPauseAll(false);
}

void Level::setPauseAll(bool paused) {
    for (const auto& [id, enemy] : enemies) {
        enemy->setPause(paused); // the enemy's pause hook raises onPausedEnemy
    }
}

// Reward.

int Level::getScore() {
    for (const RewardRow& row : rewards) {
        if (info.number <= row.bound) {
            score = row.reward;
            break;
        }
    }
    if (levelWon && !LevelManager::checkCompleteLevel(info.name)) {
        // The multiplied reward is returned but not stored, so asking again does not multiply it
        // again. Level 20 pays 36 × 5 = 180 on its first win and 36 on later ones.
        return score * firstWinFactor;
    }
    if (!levelWon) {
        const int waveCount = static_cast<int>(info.waves.size());
        // A lost level pays for the share of waves sent: 3 of 6 waves on level 20 give 3 × 36 / 6
        // = 18. Multiplying first matters, as 3 / 6 in integers would be 0.
        score = waveCount == 0 ? 0 : waveIndex * score / waveCount;
    }
    return score;
}

// Super attacks.

void Level::beginSA(const std::string& name) {
    if (name == "character-1" || name == "character-3") {
        superAttackTargets.clear();
    } else if (name == "character-2") {
        // Holds back the regular tries to send a wave while the quake lasts; `endSA` resumes the
        // same timer.
        TimerManager::getInstance()->getTimer(respawnTimerId)->pause();
        const auto hero = characters.find(name);
        if (hero == characters.end()) {
            return;
        }
        const int value = hero->second->getValueSuperAttack();
        const std::string type = hero->second->info.typeDamage;
        // A snapshot: a strike may start the waves of a lesson, which adds enemies.
        const auto struck = enemies;
        for (const auto& [id, enemy] : struck) {
            if (!enemy->isFlyingEnemy()) {
                enemy->setStuningFlag(true);
                hitByEnemy(id, value, type);
            }
        }
    } else if (name == "character-4") {
        for (const auto& [healed, hero] : characters) {
            onHealCharacter(healed);
        }
    }
}

// One strike of a super attack that hits enemies one after another.
void Level::castingSA(const std::string& name) {
    if (name != "character-1" && name != "character-3") {
        return;
    }
    // Lets the strikes go round again when there are few enemies: with two, the third strike finds
    // both in the list, clears it and hits the first choice again. With five or more, each can be
    // struck only once.
    if (superAttackTargets.size() == enemies.size() && superAttackTargets.size() < roundRestartBelow) {
        superAttackTargets.clear();
    }
    const long target = chooseSuperAttackTarget();
    if (target == -1) {
        return;
    }
    onHitByEnemy(name, target);
    if (name == "character-1") {
        strikeEnemy(target, name);
    } else {
        // The target was just taken from the map and removal waits for `update`, so it is still
        // there. The delayed strike looks it up again by id and does nothing if it has gone by
        // then.
        findEnemy(target)->setStuningFlag(true);
        startTimer(delayedStrikeSeconds, [target, name](Level& level) { level.strikeEnemy(target, name); });
    }
    superAttackTargets.push_back(target);
}

// Picks the enemy furthest to the left that has entered the field and was not yet struck in this
// round, or -1 if there is none. Positions are compared in whole units, so 300.2 and 300.9 are a
// tie.
long Level::chooseSuperAttackTarget() const {
    long target = -1;
    int leftmost = 0;
    for (const auto& [id, enemy] : enemies) {
        const bool struck =
            std::find(superAttackTargets.begin(), superAttackTargets.end(), id) != superAttackTargets.end();
        if (struck || !enemy->isBoxInRespawnRest()) {
            continue;
        }
        const int x = static_cast<int>(enemy->position.x);
        if (target == -1 || x <= leftmost) { // on a tie the later id wins
            target = id;
            leftmost = x;
        }
    }
    return target;
}

void Level::strikeEnemy(long id, const std::string& heroName) {
    const auto hero = characters.find(heroName);
    if (hero != characters.end()) {
        hitByEnemy(id, hero->second->getValueSuperAttack(), hero->second->info.typeDamage);
    }
}

// Undoes what `beginSA` and `castingSA` set up: the paused wave timer, the stuns and the target
// list.
void Level::endSA(const std::string& name) {
    if (name == "character-1") {
        superAttackTargets.clear();
    } else if (name == "character-2") {
        TimerManager::getInstance()->getTimer(respawnTimerId)->resume();
        releaseStun();
    } else if (name == "character-3") {
        releaseStun();
        superAttackTargets.clear();
    } else if (name == "character-4") {
        const auto healer = characters.find(name);
        if (healer == characters.end()) {
            return;
        }
        // The healer's value goes to every hero, herself included.
        const int amount = healer->second->getValueSuperAttack();
        for (const auto& [healed, hero] : characters) {
            hero->addHp(amount);
        }
    }
}

void Level::releaseStun() {
    for (const auto& [id, enemy] : enemies) {
        enemy->setStuningFlag(false);
    }
}

// Runs `finished` once when the time is up and answers the timer's id, which is needed to pause or
// resume it.
int Level::startTimer(float seconds, std::function<void(Level&)> finished) {
    return TimerManager::getInstance()->addBasicTimer(seconds, whileAlive(this, std::move(finished)),
                                                      nullptr);
}
