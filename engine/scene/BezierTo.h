#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves the node along the cubic Bézier curve from its position through two control points (in the
// parent's space, like the end point) to `end`.
class BezierTo : public IntervalAction {
public:
    BezierTo(float durationSeconds, Vec2 control1, Vec2 control2, Vec2 end);

    void start(Node& target) override;
    void update(float progress) override;

private:
    Vec2 from_;
    Vec2 control1_;
    Vec2 control2_;
    Vec2 end_;
};

} // namespace engine
