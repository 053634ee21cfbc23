#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The instant shot: a line from the muzzle that stretches to the target and shrinks into it in a
// tenth of a second, then goes.
class TracerShot {
public:
    static void fly(engine::Node& parent, engine::Vec2 origin, engine::Vec2 target);
};
