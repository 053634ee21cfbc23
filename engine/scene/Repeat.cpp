/*
 * Turns progress over the whole run into a time within the current round, finishing the inner
 * action at each round's end and starting it again between rounds.
 */
#include "engine/scene/Repeat.h"

#include "engine/scene/ActionTiming.h"

#include <algorithm>

namespace engine {

Repeat::Repeat(IntervalActionPtr action, int times)
    : IntervalAction(action->duration() * static_cast<float>(std::max(0, times))), action_(std::move(action)),
      times_(std::max(0, times)) {}

void Repeat::start(Node& target) {
    IntervalAction::start(target);
    completed_ = 0;
    action_->start(target);
}

void Repeat::update(float progress) {
    const double round = action_->duration();
    const double time = static_cast<double>(progress) * duration();
    // One call can cross several rounds. With 3 rounds of 2 s, progress 0.5 is 3 s: round one gets
    // update(1), then round two starts and gets update(0.5).
    while (completed_ < times_) {
        const double roundStart = completed_ * round;
        if (progress < 1 && !reachedEnd(time, roundStart + round)) {
            action_->update(static_cast<float>((time - roundStart) / round));
            return;
        }
        action_->update(1);
        // No restart after the last round, so the target keeps the action's end state.
        if (++completed_ < times_) {
            action_->start(*target_);
        }
    }
}

} // namespace engine
