#pragma once

#include "game/battle/model/TrainingLevel.h"

// Lesson 1, shooting: one soldier walks in and is held with an arrow on it until the player hits
// it; then the ordinary waves come. The soldier's loot is paid at once and it always drops a bonus.
class TrainingLevel1 : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    void run() override;
    // Only "character-1", with its firing hooks.
    void initCharacter() override;
    void hitByEnemy(long enemyId, int damage, const std::string& damageType) override;
    // After a game pause a held soldier stays held.
    void resumeAllEnemy() override;

    void initTrainingLevel1();
    void initSoldier();
    void stopEnemyandShowArrow(Enemy& soldier);

    bool enemiesHeld = false;
    bool engaged = false; // the player has hit an enemy
};
