/*
 * Walks through the actions with a cursor that start() resets and update() moves forward,
 * finishing each action with update(1) before it goes on to the next.
 */
#include "engine/scene/Sequence.h"

#include "engine/scene/ActionTiming.h"

namespace engine {

Sequence::Sequence(std::vector<IntervalActionPtr> actions)
    : IntervalAction(totalDuration(actions)), actions_(std::move(actions)) {}

float Sequence::totalDuration(const std::vector<IntervalActionPtr>& actions) {
    float total = 0;
    for (const auto& action : actions) {
        total += action->duration();
    }
    return total;
}

// No action is started here. Each one starts in update() when its turn comes, so it reads the
// state its predecessor left behind.
void Sequence::start(Node& target) {
    IntervalAction::start(target);
    current_ = 0;
    currentStarted_ = false;
    currentStart_ = 0;
}

void Sequence::update(float progress) {
    const double time = static_cast<double>(progress) * duration();
    while (current_ < actions_.size()) {
        IntervalAction& action = *actions_[current_];
        if (!currentStarted_) {
            action.start(*target_);
            currentStarted_ = true;
        }
        const double end = currentStart_ + action.duration();
        // With actions of 1 s and 3 s, progress 0.5 is 2 s: the first gets update(1), the second
        // starts and gets (2 - 1) / 3. Progress 1 finishes whatever remains, regardless of
        // rounding.
        if (progress < 1 && !reachedEnd(time, end)) {
            action.update(static_cast<float>((time - currentStart_) / action.duration()));
            return;
        }
        action.update(1);
        currentStart_ = end;
        currentStarted_ = false;
        ++current_;
    }
}

} // namespace engine
