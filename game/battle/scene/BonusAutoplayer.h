#pragma once

#include "game/battle/scene/BattlePlayer.h"

#include <string>

class BonusGameScene;

// Plays a bonus gallery through the real scene, only by touches: it collects every bonus that
// falls, and otherwise holds its aim on the rocket closest to the hero. One `step` per frame.
class BonusAutoplayer : public BattlePlayer {
public:
    explicit BonusAutoplayer(BonusGameScene& scene) : scene_(scene) {}

    void step(float dt) override;
    bool isFinished() const override;
    // One line: the gallery and the money collected.
    std::string summary() const override;

private:
    bool collectBonus();
    void aim();
    void release();

    BonusGameScene& scene_;
    bool holding_ = false;
    float sinceAction_ = 0;
};
