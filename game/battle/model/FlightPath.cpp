/*
 * Advances a flyer one step per call, first reversing the caller's speed or mirroring the angle
 * when the current position is out of bounds.
 */
#include "game/battle/model/FlightPath.h"

#include "engine/base/Random.h"

#include <cmath>

namespace {

constexpr float turnX = 300;
constexpr float radiansPerDegree = 3.14159265358979f / 180.0f;

} // namespace

void FlightPath::updateAngle() {
    auto& random = engine::Random::shared();
    climbFactor = random.unit() * 2.5f + 0.5f;
    angle = 20.0f + static_cast<float>(random.range(0, 60));
}

engine::Vec2 FlightPath::nextPosition(engine::Vec2 position, float& speed, float fieldWidth, float ceiling) {
    if (position.x < fieldWidth) {
        entered = true;
    }
    // The right edge counts only after the flyer has been inside, so one that starts beyond it can
    // fly in.
    if (position.x < turnX || (entered && position.x > fieldWidth)) {
        speed = -speed;
    }
    if (position.y < 0 || position.y > ceiling) {
        angle = 360 - angle;
    }
    return {position.x - speed, position.y + climbFactor * std::sin(angle * radiansPerDegree)};
}
