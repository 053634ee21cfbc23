#include "game/battle/model/BonusLevel.h"

#include "engine/base/Random.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"

namespace {

const std::string HERO = "character-1";
constexpr float COUNTDOWN_SECONDS = 4;
constexpr int COUNTDOWN_OVER = -1;
constexpr int BOMB_MIN_Y = 200;
constexpr float BOMB_MIN_INTERVAL = 0.5f; // seconds between launches, uniform in [min, max)
constexpr float BOMB_MAX_INTERVAL = 1.5f;
constexpr int HERO_HP = 100;
constexpr long BOMB_ID = 0;

} // namespace

BonusLevel::BonusLevel(const levelInfoStuct& info) : Level(info) {}

void BonusLevel::initCharacter() {
    const auto hero = GameCore::getInstance()->characterFactory->initCharacter(HERO);
    characters[HERO] = hero;
    selectedName = HERO;
    initCharactersEvents();
    setSelectCharacter(HERO);
    hero->usesHolder = false;
    hero->initWeapon(0);
    hero->hp = HERO_HP;
    hero->info.hp = HERO_HP;
}

void BonusLevel::run() {
    const auto& hero = characters.at(HERO);
    onInitCharacter(HERO, hero->getIdleAnimation());
    onUpdateHpCharacter(HERO, 100);
    onBonusScore(score);
    startCountdown();
}

void BonusLevel::startCountdown() {
    TimerManager::getInstance()->addBasicTimer(COUNTDOWN_SECONDS,
                                               whileAlive(this,
                                                          [](BonusLevel& level) {
                                                              level.onBonusCountdown(COUNTDOWN_OVER);
                                                              level.startRespawnRockets();
                                                          }),
                                               whileAlive(this, [](BonusLevel& level, timerInfoStruct step) {
                                                   level.onBonusCountdown(static_cast<int>(step.remains));
                                               }));
}

void BonusLevel::startRespawnRockets() {
    respawnRocket();
    const float pause = engine::Random::shared().range(BOMB_MIN_INTERVAL, BOMB_MAX_INTERVAL);
    TimerManager::getInstance()->addBasicTimer(
        pause, whileAlive(this, [](BonusLevel& level) { level.startRespawnRockets(); }), nullptr);
}

void BonusLevel::respawnRocket() {
    const int y = engine::Random::shared().range(BOMB_MIN_Y, bombMaxY);
    onInitShotsEnemy(BOMB_ID, {{static_cast<float>(bombStartX), static_cast<float>(y)}}, "Bomb", "");
}

void BonusLevel::hitByCharacter(long, const std::string&) {
    if (const auto hero = getSelectCharacter()) {
        hero->obtainDamage(bombDamage);
    }
}

void BonusLevel::lootByBomb() {
    score += lootPerBomb;
    onBonusScore(score);
    GameCore::getInstance()->stash->addMoney(lootPerBomb);
}
