#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Runs its action over and over until stopped. An action of no duration runs once per frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(IntervalActionPtr action);

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    IntervalActionPtr action_;
    double elapsed_ = 0; // seconds into the current round
};

} // namespace engine
