#pragma once

#include <cstdint>
#include <list>
#include <map>

namespace engine {
class Node;
}

// Bonuses lying on the field, keyed by when they were dropped. Keys are wall-clock seconds in
// nanoseconds with a drop count below the second, so two bonuses dropped within one second (our
// wall clock counts whole seconds) are both kept, in the order they fell.
class DroppedBonuses {
public:
    using Nodes = std::map<std::int64_t, engine::Node*>;
    using Removals = std::list<std::int64_t>;

    // A dropped bonus lies this many whole seconds before it goes.
    static constexpr std::int64_t lifetimeSeconds = 3;

    // The key of a bonus dropped now.
    std::int64_t nextKey();
    // Queues every bonus that has lain its lifetime by `now` (wall-clock seconds), then takes every
    // queued one off the scene.
    static void expireAndDrain(Nodes& nodes, Removals& removals, std::int64_t now);

private:
    std::int64_t sequence_ = 0;
};
