#pragma once

namespace engine {

// The press state of a widget, driven by the touch it claimed:
//
//   Idle ── began inside ──▶ PressedInside ◀── moved inside ──┐
//                              │   ended inside: a click        │
//                              └── moved outside ──▶ PressedOutside ── ended: no click
//   any ── cancelled ──▶ Idle
//
// Widgets act on the end of a touch that began on them and ended on them, never on its beginning.
class PressTracker {
public:
    enum class State { Idle, PressedInside, PressedOutside };

    // Answers whether the widget claims the touch.
    bool begin(bool inside);
    void move(bool inside);
    // Answers whether the touch is a click.
    bool end(bool inside);
    void cancel() { state_ = State::Idle; }

    State state() const { return state_; }
    // The widget shows its pressed look.
    bool isPressed() const { return state_ == State::PressedInside; }

private:
    State state_ = State::Idle;
};

} // namespace engine
