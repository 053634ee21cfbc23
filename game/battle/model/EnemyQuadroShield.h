#pragma once

#include "game/battle/model/EnemyQuadroShot.h"

// "enemy-11": a shielded drone; at half its hit points it dives at the heroes and explodes where the
// level stops it.
class EnemyQuadroShield : public EnemyQuadroShot {
public:
    static constexpr float kamikazePercent = 50;
    static constexpr int kamikazeDamage = 28;

    explicit EnemyQuadroShield(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float levelClock) override;
    std::string getAnimNamePause() override { return "flight"; }
    void setMovingFlag(bool value) override;
    int getDamage() override { return kamikaze ? kamikazeDamage : damage; }
    void run() override { startFlight(); }

    bool kamikaze = false;

protected:
    void reactToHit(float percent) override;
};
