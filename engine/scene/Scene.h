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
};

} // namespace engine
