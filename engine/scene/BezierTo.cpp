/*
 * Takes the node's position in start() as the first curve point, then places the node at a
 * weighted sum of the four points on each update().
 */
#include "engine/scene/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo::BezierTo(float durationSeconds, Vec2 control1, Vec2 control2, Vec2 end)
    : IntervalAction(durationSeconds), control1_(control1), control2_(control2), end_(end) {}

void BezierTo::start(Node& target) {
    IntervalAction::start(target);
    from_ = target.position();
}

void BezierTo::update(float t) {
    // The weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1 - t;
    target_->setPosition(from_ * (u * u * u) + control1_ * (3 * u * u * t) + control2_ * (3 * u * t * t) +
                         end_ * (t * t * t));
}

} // namespace engine
