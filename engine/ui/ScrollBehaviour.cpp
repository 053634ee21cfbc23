/*
 * Turns touches and passing time into a clamped offset, without drawing. A press turns into a drag
 * once it has travelled far enough, and `move` then shifts the position at once, while `advance`
 * measures the drag speed and runs glides and timed scrolls. `release` decides on a glide from the
 * speed `advance` last measured, so `advance` has to run each frame during a drag.
 */
#include "engine/ui/ScrollBehaviour.h"

#include "engine/scene/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Glide: the speed falls to this fraction in one second; below the stop speed the glide ends.
constexpr float glideDecayPerSecond = 0.05f;
constexpr float stopSpeed = 10;
// The release speed follows the last frames' movement, smoothed.
constexpr float speedSmoothing = 0.5f;

} // namespace

void ScrollBehaviour::setAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void ScrollBehaviour::setBounds(Vec2 minimum, Vec2 maximum) {
    minimum_ = minimum;
    // `std::clamp` needs its lower bound not above the upper one; a smaller maximum is raised,
    // which pins the axis to its minimum.
    maximum_ = {std::max(minimum.x, maximum.x), std::max(minimum.y, maximum.y)};
    position_ = clamp(position_);
}

void ScrollBehaviour::jumpTo(Vec2 position) {
    position_ = clamp(position);
}

Vec2 ScrollBehaviour::clamp(Vec2 position) const {
    // A locked axis keeps the current coordinate, so jumping to (50, -100) with only vertical
    // scrolling on leaves x alone.
    return {horizontal_ ? std::clamp(position.x, minimum_.x, maximum_.x) : position_.x,
            vertical_ ? std::clamp(position.y, minimum_.y, maximum_.y) : position_.y};
}

Vec2 ScrollBehaviour::alongAxes(Vec2 offset) const {
    return {horizontal_ ? offset.x : 0, vertical_ ? offset.y : 0};
}

void ScrollBehaviour::press(Vec2 touch) {
    state_ = State::Pressed;
    pressedAt_ = lastTouch_ = touch;
    movedThisFrame_ = velocity_ = {};
}

bool ScrollBehaviour::move(Vec2 touch) {
    // Travel along a locked axis does not count: 20 points sideways and 5 up stays a press in a
    // vertical view.
    if (state_ == State::Pressed && alongAxes(touch - pressedAt_).length() >= dragThreshold) {
        state_ = State::Dragging;
        lastTouch_ = pressedAt_;
        // With the state changed, this call takes the drag branch and applies the whole travel
        // since the press, threshold included.
        move(touch);
        return true;
    }
    if (state_ == State::Dragging) {
        const Vec2 before = position_;
        position_ = clamp(position_ + alongAxes(touch - lastTouch_));
        // Counts what the clamp let through, so pushing against an edge adds no speed. Several
        // moves in one frame add up.
        movedThisFrame_ += position_ - before;
        lastTouch_ = touch;
    }
    return false;
}

void ScrollBehaviour::release() {
    state_ = state_ == State::Dragging && velocity_.length() >= stopSpeed ? State::Gliding : State::Idle;
}

void ScrollBehaviour::cancel() {
    state_ = State::Idle;
}

void ScrollBehaviour::scrollTo(Vec2 position, float seconds) {
    if (seconds <= 0) {
        stop();
        jumpTo(position);
        return;
    }
    state_ = State::Scrolling;
    scrollFrom_ = position_;
    scrollTo_ = clamp(position);
    scrollSeconds_ = seconds;
    scrollElapsed_ = 0;
}

void ScrollBehaviour::stop() {
    // A press or a drag goes on, so the finger keeps its hold; only the speed is cleared.
    if (state_ == State::Gliding || state_ == State::Scrolling) {
        state_ = State::Idle;
    }
    velocity_ = {};
}

void ScrollBehaviour::advance(float dt) {
    if (dt <= 0) {
        return;
    }
    switch (state_) {
    case State::Dragging:
        // From rest, 12 points in 0.02 s is 600 per second, which gives 300, then 450 after a
        // second such frame.
        velocity_ = velocity_ * speedSmoothing + movedThisFrame_ * ((1 - speedSmoothing) / dt);
        movedThisFrame_ = {};
        break;
    case State::Gliding: {
        const Vec2 before = position_;
        position_ = clamp(position_ + velocity_ * dt);
        // Speed is taken from the distance really covered, so an axis that hits its edge stops.
        // The power makes the decay independent of frame length: 1000 falls to about 224 after
        // half a second and 50 after one.
        velocity_ = (position_ - before) * (1 / dt) * std::pow(glideDecayPerSecond, dt);
        if (velocity_.length() < stopSpeed) {
            stop();
        }
        break;
    }
    case State::Scrolling: {
        scrollElapsed_ = std::min(scrollSeconds_, scrollElapsed_ + dt);
        const float t = applyEase(Ease::QuadOut, scrollElapsed_ / scrollSeconds_);
        position_ = scrollFrom_ + (scrollTo_ - scrollFrom_) * t;
        if (scrollElapsed_ >= scrollSeconds_) {
            state_ = State::Idle;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace engine
