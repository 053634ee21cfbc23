#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the stage shows: a node covering the design area, anchored at its bottom left.
class Scene : public Node {
public:
    Scene();

    // Called by the stage when the scene becomes the running one, and when it stops being it.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Asked after each step of game time in a frame, with the steps run so far: true runs one more
    // (a fast-forwarded screen). The stage runs at most Stage::maxStepsPerFrame.
    virtual bool wantsAnotherStep(int stepsRun) const {
        (void)stepsRun;
        return false;
    }
};

} // namespace engine
