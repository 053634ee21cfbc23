#pragma once

#include "game/battle/model/Level.h"

// The shooting gallery of a bonus map node: "character-1" alone with unlimited shots, a 4 s
// countdown, then bombs launched at random heights one after another until the hero falls. Each
// bonus the player collects pays money; the score counts the coins collected.
class BonusLevel : public Level {
public:
    explicit BonusLevel(const levelInfoStuct& info);

    void run() override;
    void initCharacter() override;
    // A bomb got through: the hero takes the bomb's damage, whatever the arguments.
    void hitByCharacter(long enemyId, const std::string& heroName) override;

    void lootByBomb();
    void startRespawnRockets();
    void respawnRocket();

    const int lootPerBomb = 10; // score and money per bonus collected
    const int bombStartX = 2000;
    const int bombMaxY = 800;
    const int bombDamage = 10;

private:
    void startCountdown();
};
