/*
 * Follows one touch from begin to end or cancel; a touch that began outside stays idle, so its
 * moves and end do nothing.
 */
#include "engine/ui/PressTracker.h"

namespace engine {

bool PressTracker::begin(bool inside) {
    state_ = inside ? State::PressedInside : State::Idle;
    return inside;
}

void PressTracker::move(bool inside) {
    if (state_ != State::Idle) {
        state_ = inside ? State::PressedInside : State::PressedOutside;
    }
}

bool PressTracker::end(bool inside) {
    // Where the touch ends decides, so one that left and came back still clicks.
    const bool click = state_ != State::Idle && inside;
    state_ = State::Idle;
    return click;
}

} // namespace engine
