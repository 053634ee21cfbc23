/*
 * Keeps the clock of timed actions: start() rewinds it, and step() turns the summed frame times
 * into the progress that a subclass's update() applies.
 */
#include "engine/scene/Action.h"

#include "engine/scene/ActionTiming.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
}

IntervalAction::IntervalAction(float durationSeconds) : duration_(std::max(0.0f, durationSeconds)) {}

void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    done_ = reachedEnd(elapsed_, duration_);
    // Testing done_ first spares a zero duration the division and makes the last progress exactly
    // 1.
    update(done_ ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

} // namespace engine
