#pragma once

#include "engine/base/Geometry.h"

class LevelManager;

// A touch (or the key cursor) held on a battle screen: one that began where the field may be aimed at
// moves the level manager's aim and lets it go; one that began elsewhere only follows the point.
struct HeldAim {
    engine::Vec2 point; // where the hold is now
    bool aiming = false;

    void begin(LevelManager& manager, engine::Vec2 at, bool onField);
    void move(LevelManager& manager, engine::Vec2 at);
    void end(LevelManager& manager);
};
