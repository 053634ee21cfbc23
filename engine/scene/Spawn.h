#pragma once

#include "engine/scene/Action.h"

#include <vector>

namespace engine {

// Runs its actions together; it lasts as long as the longest of them.
class Spawn : public IntervalAction {
public:
    explicit Spawn(std::vector<IntervalActionPtr> actions);

    void start(Node& target) override;
    void update(float progress) override;

private:
    static float longestDuration(const std::vector<IntervalActionPtr>& actions);

    std::vector<IntervalActionPtr> actions_;
    std::vector<bool> finished_;
};

} // namespace engine
