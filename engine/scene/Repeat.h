#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Runs its action `times` times in a row, restarting it (reading the target's state anew) each round.
class Repeat : public IntervalAction {
public:
    Repeat(IntervalActionPtr action, int times);

    void start(Node& target) override;
    void update(float progress) override;

private:
    IntervalActionPtr action_;
    int times_;
    int completed_ = 0;
};

} // namespace engine
