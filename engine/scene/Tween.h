#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves one property of the node in a straight line from its value at the start to a target: the
// move, scale, rotate and fade actions. Scalar properties (rotation, opacity) use only `x`.
class Tween : public IntervalAction {
public:
    enum class Property { Position, Scale, Rotation, Opacity };
    // To: reach `value`. By: position and rotation add `value`, scale multiplies by it, opacity adds.
    enum class Mode { To, By };

    Tween(float durationSeconds, Property property, Mode mode, Vec2 value);

    void start(Node& target) override;
    void update(float progress) override;

private:
    Vec2 read() const;
    void write(Vec2 value) const;

    Property property_;
    Mode mode_;
    Vec2 value_;
    Vec2 from_;
    Vec2 to_;
};

} // namespace engine
