#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The one finger, in design points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// A single-touch listener attached to a node. Listeners are offered a new touch front-most first (the
// reverse of drawing order); one whose `onBegan` answers true claims the touch and receives its moves
// and its end or cancellation. A claiming listener that swallows hides the touch from the listeners
// behind it, except from those that watch their descendants' touches (scroll views).
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = false;
    // Also offered touches that a listener of a descendant node claimed and swallowed.
    bool watchesDescendants = false;
    bool enabled = true;
    bool removed = false; // set when its node is cleaned up; the dispatcher forgets it
};

} // namespace engine
