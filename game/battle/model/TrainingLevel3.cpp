/*
 * Makes the whole lesson wait for one choice of hero. Until setSelectCharacter sets
 * `secondHeroChosen`, hitByEnemy drops hits and the position hook may stop the soldier.
 * `arrowShown` doubles as the pause state that resumeAllEnemy applies.
 */
#include "game/battle/model/TrainingLevel3.h"

#include "game/battle/model/Character.h"
#include "game/battle/model/Enemy.h"

namespace {

const std::string secondHero = "character-2";
constexpr float holdBeforeEdge = 120; // the soldier is held this far inside the right edge

} // namespace

void TrainingLevel3::run() {
    initBlockage();
    initTrainingLevel();
}

void TrainingLevel3::initTrainingLevel() {
    stockSuperAttack(secondHero);
    secondHeroChosen = false;
    arrowShown = false;
    announceCharacters();
    lessonSoldier = initSoldier();
}

std::shared_ptr<Enemy> TrainingLevel3::initSoldier() {
    const auto soldier = createEnemy("enemy-1");
    if (!soldier) {
        return nullptr;
    }
    watchPosition(this, *soldier, [](TrainingLevel3& level, Enemy& enemy) {
        // On a field 1000 wide the soldier stops at x = 880 or less. If the hero was chosen before
        // that, it walks on and no arrow appears.
        if (enemy.position.x <= level.battlefieldSize.width - holdBeforeEdge && !level.arrowShown &&
            !level.secondHeroChosen) {
            level.arrowShown = true;
            level.onArrowByCharacter();
            enemy.setPause(true);
        }
    });
    addEnemy(soldier);
    return soldier;
}

void TrainingLevel3::hitByEnemy(long enemyId, int damage, const std::string& damageType) {
    if (secondHeroChosen) {
        Level::hitByEnemy(enemyId, damage, damageType);
    }
}

void TrainingLevel3::setSelectCharacter(const std::string& name) {
    if (name == secondHero && !secondHeroChosen) {
        secondHeroChosen = true;
        // Cleared with the arrow, otherwise the next resumeAllEnemy would pause every enemy again.
        arrowShown = false;
        startOrdinaryWaves();
        if (lessonSoldier) {
            lessonSoldier->setPause(false);
        }
        onClearArrowByCharacter();
        onArrowBySa(secondHero);
    }
    selectOnly(name);
}

void TrainingLevel3::onSaAvtivated() {
    onArrowBySa(secondHero);
}

void TrainingLevel3::useSuperAttack(const std::string& name) {
    const auto hero = characters.find(name);
    // Using a super attack while the arrow is shown does not free the soldier, because
    // resumeAllEnemy then applies a pause.
    if (hero != characters.end() && hero->second->useSuperAttack() != 0) {
        resumeAllEnemy();
    }
}

void TrainingLevel3::resumeAllEnemy() {
    setPauseAll(arrowShown);
}

bool TrainingLevel3::isFieldClear() const {
    // With two or more enemies the ordinary rule decides.
    return enemies.size() <= 1 || Level::isFieldClear();
}
