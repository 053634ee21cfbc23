#include "game/battle/model/TrainingLevel2.h"

#include "game/battle/model/Enemy.h"
#include "game/core/TimerManager.h"

namespace {

const std::string HERO = "character-1";
const std::string SECOND_HERO = "character-2";
constexpr float STOP_BEFORE_EDGE = 200; // the lesson stops the soldiers this far inside the right edge
constexpr int SOLDIERS = 2;

} // namespace

void TrainingLevel2::run() {
    initBlockage();
    initTrainingLevel();
}

void TrainingLevel2::initTrainingLevel() {
    stockSuperAttack(HERO);
    announceCharacters();
    for (int i = 0; i < SOLDIERS; ++i) {
        initSoldier();
    }
}

void TrainingLevel2::initSoldier() {
    const auto soldier = createEnemy("enemy-1");
    if (!soldier) {
        return;
    }
    watchPosition(this, *soldier, [](TrainingLevel2& level, Enemy& enemy) {
        if (enemy.position.x <= level.battlefieldSize.width - STOP_BEFORE_EDGE && !level.lessonStarted) {
            enemy.setPause(true);
            level.lessonStarted = true;
            level.onArrowBySa(HERO);
        }
    });
    const long id = soldier->id;
    Enemy* const self = soldier.get();
    soldier->onUpdateHp = whileAlive(this, [id, self](TrainingLevel2& level, int percent) {
        if (!level.lessonStarted) {
            level.startLesson();
        } else if (level.superAttackUsed && self->paused) {
            self->setPause(false);
        }
        level.onUpdateHpEnemy(id, percent);
    });
    addEnemy(soldier);
}

void TrainingLevel2::startLesson() {
    pauseAllEnemy();
    lessonStarted = true;
    onArrowBySa(HERO);
}

void TrainingLevel2::useSuperAttack(const std::string& name) {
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
    if (name == SECOND_HERO && !secondHeroChosen) {
        secondHeroChosen = true;
        setPauseAll(false);
        TimerManager::getInstance()->getTimer(respawnTimerId)->resume();
        onClearArrowByCharacter();
    }
    selectOnly(name);
}
