#pragma once

#include "engine/scene/Action.h"

#include <vector>

namespace engine {

// Runs its actions one after the other; each starts (reads its target's state) when the previous one
// ends, and time left over by one frame's step goes on to the next action.
class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<IntervalActionPtr> actions);

    void start(Node& target) override;
    void update(float progress) override;

private:
    static float totalDuration(const std::vector<IntervalActionPtr>& actions);

    std::vector<IntervalActionPtr> actions_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    double currentStart_ = 0; // seconds into the sequence at which the current action began
};

} // namespace engine
