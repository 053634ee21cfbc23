#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Waits; a spacer inside sequences.
class Delay : public IntervalAction {
public:
    explicit Delay(float durationSeconds) : IntervalAction(durationSeconds) {}
    void update(float) override {}
};

} // namespace engine
