/*
 * Holds one soldier near the right edge until a hit is reported, then hands over to the ordinary
 * waves. The soldier's position hook leads to stopEnemyandShowArrow, and the scene's hit report
 * leads to hitByEnemy. They share two flags: `engaged` ends the holding for good, while
 * `enemiesHeld` tells resumeAllEnemy whether a resume must leave the enemies paused.
 */
#include "game/battle/model/TrainingLevel1.h"

#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/Enemy.h"
#include "game/data/Stash.h"

namespace {

const std::string heroName = "character-1";
// On a field 1000 wide the soldier stops once its x is 750 or less.
constexpr float holdBeforeEdge = 250; // the soldier is held this far inside the right edge
constexpr float popupDelay = 0.1f;

} // namespace

void TrainingLevel1::initCharacter() {
    if (const auto hero = GameCore::getInstance()->characterFactory->initCharacter(heroName)) {
        characters.emplace(heroName, hero);
        connectFiringEvents(heroName, *hero);
        setSelectCharacter(heroName);
    }
}

void TrainingLevel1::run() {
    announceCharacters(-1);
    initBlockage();
    initTrainingLevel1();
    startTimer(popupDelay, [](Level& level) { level.onShowPopupInfoCharacter(heroName); });
}

void TrainingLevel1::initTrainingLevel1() {
    initSoldier();
}

void TrainingLevel1::initSoldier() {
    const auto soldier = createEnemy("enemy-1");
    if (!soldier) {
        return;
    }
    watchPosition(this, *soldier,
                  [](TrainingLevel1& level, Enemy& enemy) { level.stopEnemyandShowArrow(enemy); });
    // A plain pointer, because the hook is stored in the soldier itself and a shared one would
    // keep the soldier alive through its own hook.
    Enemy* const self = soldier.get();
    soldier->onDestroyed = whileAlive(this, [self](TrainingLevel1& level, const std::string& animation) {
        level.enemyDestroyed(*self, animation);
        GameCore::getInstance()->stash->addGold(self->loot);
        self->dropBonus(level.getRandomCharacter());
    });
    addEnemy(soldier);
}

void TrainingLevel1::stopEnemyandShowArrow(Enemy& soldier) {
    // Without the `engaged` test a released soldier, still past the line, would be stopped again
    // at its next position update.
    if (soldier.position.x <= battlefieldSize.width - holdBeforeEdge && !engaged) {
        soldier.setPause(true);
        onArrowByEnemy(soldier.id);
        enemiesHeld = true;
    }
}

void TrainingLevel1::hitByEnemy(long enemyId, int damage, const std::string& damageType) {
    const auto enemy = findEnemy(enemyId);
    if (!enemy) {
        return;
    }
    if (!engaged || enemy->paused) {
        engaged = true;
        enemiesHeld = false;
        enemy->setPause(false);
        onClearArrowByEnemy(enemyId);
        startOrdinaryWaves();
    }
    // The hit that releases the soldier also does its damage.
    enemy->obtainDamage(damage, damageType);
}

void TrainingLevel1::resumeAllEnemy() {
    setPauseAll(enemiesHeld);
}
