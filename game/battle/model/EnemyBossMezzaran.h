#pragma once

#include "game/battle/model/Enemy.h"
#include "game/battle/model/FlightPath.h"

// "boss-3": patrols in the air; below 60 percent it flies to its landing point at the right, lands
// (the level then sends reinforcements) and walks and fights on the ground.
class EnemyBossMezzaran : public Enemy {
public:
    static constexpr float descentPercent = 60;

    explicit EnemyBossMezzaran(const enemyInfoStruct& info, engine::Size fieldSize = defaultFieldSize);
    static std::vector<std::string> animationNames();

    void update(float) override;
    void run() override;
    std::string getAnimNameIdle() override { return landed ? "idle-ground" : walkAnimation; }
    void setMovingFlag(bool value) override;
    void castAttack() override;
    void updateAngle() { flight.updateAngle(); }
    void dropFlying();

    // Where the descent ends.
    engine::Vec2 landingPoint() const { return {fieldSize.width - 100, fieldSize.height * 0.5f - 300}; }

    bool dropping = false;
    bool landed = false;
    bool descending = false;
    bool walkingOnGround = false;
    FlightPath flight;

protected:
    void reactToHit(float percent) override;
    void die(const std::string& animation) override;

private:
    engine::Vec2 descentStep();
};
