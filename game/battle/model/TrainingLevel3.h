#pragma once

#include "game/battle/model/TrainingLevel.h"

// Lesson 3, changing hero: a soldier walks in and is held with an arrow at the heroes; hits do
// nothing until the player chooses "character-2", which releases the soldier, starts the waves and
// points at that hero's super-attack button.
class TrainingLevel3 : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    void run() override;
    void setSelectCharacter(const std::string& name) override;
    void useSuperAttack(const std::string& name) override;
    void hitByEnemy(long enemyId, int damage, const std::string& damageType) override;
    // Enemies stay held while the arrow at the heroes is shown.
    void resumeAllEnemy() override;

    void initTrainingLevel();
    std::shared_ptr<Enemy> initSoldier();
    // A super attack became available.
    void onSaAvtivated();

    std::shared_ptr<Enemy> lessonSoldier; // kept to release it later
    bool arrowShown = false;
    bool secondHeroChosen = false;

protected:
    // The next wave comes while one enemy is still alive.
    bool isFieldClear() const override;
};
