#pragma once

#include "engine/base/Geometry.h"

// The drifting flight of the flying enemies: a climb factor and an angle redrawn every 4 s, turning
// back at x 300 and (once inside the field) past its right edge, and bouncing between y 0 and a
// ceiling.
class FlightPath {
public:
    static constexpr float angleSeconds = 4;

    // climb factor in [0.5, 3.0), angle 20 to 80 degrees
    void updateAngle();
    // Turns `speed` and the angle where the bounds say so, and answers the position after one step.
    engine::Vec2 nextPosition(engine::Vec2 position, float& speed, float fieldWidth, float ceiling);

    float angle = 70; // degrees
    float climbFactor = 0.02f;
    bool entered = false;
};
