#pragma once

#include "engine/scene/Action.h"

#include <functional>

namespace engine {

// Does one thing to its target at once, the first time it is stepped (once per round inside a
// repeat): call-back, show, hide, remove-self.
class InstantAction : public IntervalAction {
public:
    explicit InstantAction(std::function<void(Node&)> effect);

    void start(Node& target) override;
    void update(float progress) override;

private:
    std::function<void(Node&)> effect_;
    bool done_ = false;
};

} // namespace engine
