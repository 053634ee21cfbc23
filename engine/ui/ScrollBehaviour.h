#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Where a scroll view's inner container is, driven by touches and time (no drawing):
//
//   Idle ── press ──▶ Pressed ── moved past the drag threshold ──▶ Dragging
//   Pressed ── release ──▶ Idle (a tap: the content did not move)
//   Dragging ── release ──▶ Gliding (inertia: the release speed decays until it stops or hits an edge)
//   Idle/Gliding ── scrollTo ──▶ Scrolling (eased out, for the given time) ── done ──▶ Idle
//   any ── stop / press ──▶ stops gliding or scrolling
//
// The position is the inner container's offset, kept between `minimum` and `maximum` on each axis
// that scrolls; the other axis never moves.
class ScrollBehaviour {
public:
    enum class State { Idle, Pressed, Dragging, Gliding, Scrolling };

    // Points the finger travels before a press becomes a drag.
    static constexpr float dragThreshold = 8;

    void setAxes(bool horizontal, bool vertical);
    void setBounds(Vec2 minimum, Vec2 maximum);
    Vec2 position() const { return position_; }
    void jumpTo(Vec2 position);

    void press(Vec2 touch);
    // Answers true for the move that turns the press into a drag.
    bool move(Vec2 touch);
    void release();
    void cancel();

    void scrollTo(Vec2 position, float seconds);
    void stop();

    // Time passes: measures the drag speed, glides, scrolls.
    void advance(float dt);

    State state() const { return state_; }
    Vec2 velocity() const { return velocity_; }

private:
    Vec2 clamp(Vec2 position) const;
    Vec2 alongAxes(Vec2 offset) const;

    State state_ = State::Idle;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vec2 minimum_;
    Vec2 maximum_;
    Vec2 position_;
    Vec2 pressedAt_;
    Vec2 lastTouch_;
    Vec2 movedThisFrame_;
    Vec2 velocity_; // points per second
    Vec2 scrollFrom_;
    Vec2 scrollTo_;
    float scrollSeconds_ = 0;
    float scrollElapsed_ = 0;
};

} // namespace engine
