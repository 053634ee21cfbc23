#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class SkeletonAnimation;
} // namespace engine

// An effect skeleton played once at a point of `parent`: `finished` runs when its animation ends
// (at once when the skeleton has no such animation), so the owner can queue it for removal.
class OneShotEffect {
public:
    static engine::SkeletonAnimation* play(engine::Node& parent, const std::string& path, float scale,
                                           const std::string& animation, engine::Vec2 point,
                                           std::function<void(engine::SkeletonAnimation*)> finished);
};
