/*
 * Starts all its actions at once and converts the shared progress into seconds, which each action
 * then measures against its own duration.
 */
#include "engine/scene/Spawn.h"

#include "engine/scene/ActionTiming.h"

#include <algorithm>

namespace engine {

// The duration is read from the parameter before it is moved from, and finished_ takes its size
// from actions_, so it relies on actions_ being declared first.
Spawn::Spawn(std::vector<IntervalActionPtr> actions)
    : IntervalAction(longestDuration(actions)), actions_(std::move(actions)), finished_(actions_.size()) {}

float Spawn::longestDuration(const std::vector<IntervalActionPtr>& actions) {
    float longest = 0;
    for (const auto& action : actions) {
        longest = std::max(longest, action->duration());
    }
    return longest;
}

void Spawn::start(Node& target) {
    IntervalAction::start(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->start(target);
        finished_[i] = false;
    }
}

void Spawn::update(float progress) {
    const double time = static_cast<double>(progress) * duration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // An action that ended early has had its update(1). Skipping it keeps it from writing to
        // the target again while longer ones run.
        if (finished_[i]) {
            continue;
        }
        IntervalAction& action = *actions_[i];
        finished_[i] = progress >= 1 || reachedEnd(time, action.duration());
        // With actions of 1 s and 4 s, progress 0.5 is 2 s: the first gets 1 and is finished, the
        // second gets 0.5.
        action.update(finished_[i] ? 1.0f : static_cast<float>(time / action.duration()));
    }
}

} // namespace engine
