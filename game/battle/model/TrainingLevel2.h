#pragma once

#include "game/battle/model/TrainingLevel.h"

// Lesson 2, super attack: two soldiers walk in; the first hit or the first soldier far enough in
// stops them and points at the super-attack button of "character-1"; using it starts the waves.
class TrainingLevel2 : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    void run() override;
    void setSelectCharacter(const std::string& name) override;
    void useSuperAttack(const std::string& name) override;

    void initTrainingLevel();
    void initSoldier();
    void beginSimpleRespawnEnemy();
    // A training bonus was collected.
    void runSoldiers();

    bool secondHeroChosen = false;
    bool superAttackUsed = false;
    bool lessonStarted = false;

private:
    void startLesson();
};
