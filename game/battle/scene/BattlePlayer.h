#pragma once

#include <string>

// Something that plays a battle or a gallery through its scene, one step per frame, and says how it
// went in one line.
class BattlePlayer {
public:
    virtual ~BattlePlayer() = default;
    virtual void step(float dt) = 0;
    virtual bool isFinished() const = 0;
    virtual std::string summary() const = 0;
};
