#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Ease.h"

namespace engine {

// Plays its action along a timing curve instead of at constant speed.
class EaseAction : public IntervalAction {
public:
    EaseAction(Ease ease, IntervalActionPtr action);

    void start(Node& target) override;
    void update(float progress) override;

private:
    Ease ease_;
    IntervalActionPtr action_;
};

} // namespace engine
