/*
 * Moves one node property in a straight line between two values. start() reads the present value
 * and works out the goal, and update() writes the blend of the two. Every property travels as a
 * Vec2; rotation and opacity use x alone.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween(float durationSeconds, Property property, Mode mode, Vec2 value)
    : IntervalAction(durationSeconds), property_(property), mode_(mode), value_(value) {}

void Tween::start(Node& target) {
    IntervalAction::start(target);
    from_ = read();
    if (mode_ == Mode::To) {
        to_ = value_;
    } else if (property_ == Property::Scale) {
        // Relative scaling multiplies where the other properties add: scale 2 with value 1.5 ends
        // at 3, while position 10 with value 5 ends at 15.
        to_ = {from_.x * value_.x, from_.y * value_.y};
    } else {
        to_ = from_ + value_;
    }
}

void Tween::update(float progress) {
    // Computed from the stored start rather than the node's current value, so errors do not build
    // up. From 10 to 30, progress 0.25 gives 15.
    write(from_ + (to_ - from_) * progress);
}

Vec2 Tween::read() const {
    switch (property_) {
    case Property::Position:
        return target_->position();
    case Property::Scale:
        return {target_->scaleX(), target_->scaleY()};
    case Property::Rotation:
        return {target_->rotation(), 0};
    case Property::Opacity:
        return {static_cast<float>(target_->opacity()), 0};
    }
    return {};
}

void Tween::write(Vec2 value) const {
    switch (property_) {
    case Property::Position:
        target_->setPosition(value);
        break;
    case Property::Scale:
        target_->setScale(value.x, value.y);
        break;
    case Property::Rotation:
        target_->setRotation(value.x);
        break;
    case Property::Opacity:
        // A relative change can leave the byte range: 200 plus 100 aims at 300. Clamping before
        // the cast holds it at 255 instead of wrapping around.
        target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value.x, 0.0f, 255.0f))));
        break;
    }
}

} // namespace engine
