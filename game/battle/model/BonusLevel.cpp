/*
 * Runs the bonus round: a countdown, then bombs launched one after another at random heights and
 * pauses. initCharacter must come before run, which looks the hero up and throws std::out_of_range
 * without him. run announces the starting state and starts the countdown, whose end launches the
 * first bomb; from then on each launch sets the timer for the next. Hits and loot come back
 * through hitByCharacter and lootByBomb.
 */
#include "game/battle/model/BonusLevel.h"

#include "engine/base/Random.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"

namespace {

const std::string heroName = "character-1";
constexpr float countdownSeconds = 4;
// Lies outside the whole seconds reported while time remains, so a listener can tell the end from
// a last 0.
constexpr int countdownOver = -1;
constexpr int bombMinY = 200;
constexpr float bombMinInterval = 0.5f; // seconds between launches, uniform in [min, max)
constexpr float bombMaxInterval = 1.5f;
constexpr int heroHp = 100;
constexpr long bombId = 0;

} // namespace

BonusLevel::BonusLevel(const levelInfoStuct& info) : Level(info) {}

void BonusLevel::initCharacter() {
    const auto hero = GameCore::getInstance()->characterFactory->initCharacter(heroName);
    // The hero has to be in the map before he is selected by name.
    characters[heroName] = hero;
    selectedName = heroName;
    initCharactersEvents();
    setSelectCharacter(heroName);
    hero->usesHolder = false;
    hero->initWeapon(0);
    // Both numbers are set, so the current health and the one in his info start out equal at 100.
    hero->hp = heroHp;
    hero->info.hp = heroHp;
}

void BonusLevel::run() {
    const auto& hero = characters.at(heroName);
    onInitCharacter(heroName, hero->getIdleAnimation());
    onUpdateHpCharacter(heroName, 100);
    onBonusScore(score);
    startCountdown();
}

void BonusLevel::startCountdown() {
    TimerManager::getInstance()->addBasicTimer(countdownSeconds,
                                               whileAlive(this,
                                                          [](BonusLevel& level) {
                                                              level.onBonusCountdown(countdownOver);
                                                              level.startRespawnRockets();
                                                          }),
                                               whileAlive(this, [](BonusLevel& level, timerInfoStruct step) {
                                                   // The cast cuts off the fraction: 3.6 seconds left
                                                   // are reported as 3, and 0.4 as 0.
                                                   level.onBonusCountdown(static_cast<int>(step.remains));
                                               }));
}

// Each call launches one bomb and adds one timer, so a single chain runs. Calling it again from
// elsewhere would start a second chain and double the bombs.
void BonusLevel::startRespawnRockets() {
    respawnRocket();
    const float pause = engine::Random::shared().range(bombMinInterval, bombMaxInterval);
    TimerManager::getInstance()->addBasicTimer(
        pause, whileAlive(this, [](BonusLevel& level) { level.startRespawnRockets(); }), nullptr);
}

void BonusLevel::respawnRocket() {
    const int y = engine::Random::shared().range(bombMinY, bombMaxY);
    onInitShotsEnemy(bombId, {{static_cast<float>(bombStartX), static_cast<float>(y)}}, "Bomb", "");
}

// The arguments are not used: a hit costs the same bombDamage whichever bomb it was, and nothing
// happens when no hero is selected.
void BonusLevel::hitByCharacter(long, const std::string&) {
    if (const auto hero = getSelectCharacter()) {
        hero->obtainDamage(bombDamage);
    }
}

// The same amount goes to the round's score and to the player's money, so both grow in step.
void BonusLevel::lootByBomb() {
    score += lootPerBomb;
    onBonusScore(score);
    GameCore::getInstance()->stash->addMoney(lootPerBomb);
}
