/*
 * Runs the lesson as a chain of one-way flags. Either trigger, a change of hit points or a soldier
 * crossing the line, sets `lessonStarted`, so the arrow is raised once. A super attack then sets
 * `superAttackUsed`, which lets a later hit free a paused soldier, and starts the waves.
 */
#include "game/battle/model/TrainingLevel2.h"

#include "game/battle/model/Enemy.h"
#include "game/core/TimerManager.h"

namespace {

const std::string heroName = "character-1";
const std::string secondHero = "character-2";
// On a field 1000 wide the line is at x = 800.
constexpr float stopBeforeEdge = 200; // the lesson stops the soldiers this far inside the right edge
constexpr int lessonSoldiers = 2;

} // namespace

void TrainingLevel2::run() {
    initBlockage();
    initTrainingLevel();
}

void TrainingLevel2::initTrainingLevel() {
    stockSuperAttack(heroName);
    announceCharacters();
    for (int i = 0; i < lessonSoldiers; ++i) {
        initSoldier();
    }
}

void TrainingLevel2::initSoldier() {
    const auto soldier = createEnemy("enemy-1");
    if (!soldier) {
        return;
    }
    watchPosition(this, *soldier, [](TrainingLevel2& level, Enemy& enemy) {
        if (enemy.position.x <= level.battlefieldSize.width - stopBeforeEdge && !level.lessonStarted) {
            enemy.setPause(true);
            level.lessonStarted = true;
            level.onArrowBySa(heroName);
        }
    });
    const long id = soldier->id;
    Enemy* const self = soldier.get();
    soldier->onUpdateHp = whileAlive(this, [id, self](TrainingLevel2& level, int percent) {
        // The first hit stops the enemies; later hits leave a paused soldier standing until the
        // super attack has been used.
        if (!level.lessonStarted) {
            level.startLesson();
        } else if (level.superAttackUsed && self->paused) {
            self->setPause(false);
        }
        // The scene gets the new percentage whichever branch ran.
        level.onUpdateHpEnemy(id, percent);
    });
    addEnemy(soldier);
}

void TrainingLevel2::startLesson() {
    pauseAllEnemy();
    lessonStarted = true;
    onArrowBySa(heroName);
}

void TrainingLevel2::useSuperAttack(const std::string& name) {
    // Set before the attack runs, so that hit point changes raised during it already take the
    // releasing branch above.
    superAttackUsed = true;
    Level::useSuperAttack(name);
    beginSimpleRespawnEnemy();
}

void TrainingLevel2::beginSimpleRespawnEnemy() {
    startOrdinaryWaves();
}

void TrainingLevel2::runSoldiers() {
    startOrdinaryWaves();
}

void TrainingLevel2::setSelectCharacter(const std::string& name) {
    // The first choice of this hero resumes the enemies and the respawn timer and clears the
    // arrow; later choices just switch the selection.
    if (name == secondHero && !secondHeroChosen) {
        secondHeroChosen = true;
        setPauseAll(false);
        TimerManager::getInstance()->getTimer(respawnTimerId)->resume();
        onClearArrowByCharacter();
    }
    selectOnly(name);
}
