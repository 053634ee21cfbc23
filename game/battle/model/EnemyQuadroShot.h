#pragma once

#include "game/battle/model/Enemy.h"
#include "game/battle/model/FlightPath.h"

// "enemy-6": a drone that patrols the field in the air, always drawn in front, and fires from
// anywhere on it. Flying enemies ignore helpers and the ground quake.
class EnemyQuadroShot : public Enemy {
public:
    static constexpr int flyingDrawOrder = 999;

    explicit EnemyQuadroShot(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    std::string getAnimNamePause() override { return walkAnimation; }
    void startAttackTimer() override;
    void castAttack() override { shootAtRandomHeight("", getAnimNameAttack()); }
    void run() override;
    bool isFlyingEnemy() override { return true; }
    virtual std::string getAnimNameAttack() { return attackAnimation; }
    void updateAngle() { flight.updateAngle(); }

    FlightPath flight;

protected:
    // Its rotor sound loops from its appearance to its death.
    EnemyQuadroShot(const enemyInfoStruct& info, engine::Size fieldSize, std::string rotorSound);
    void startFlight();
    void die(const std::string& animation) override;

private:
    std::string rotorSound;
};
