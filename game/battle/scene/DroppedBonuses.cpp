/*
 * Makes time-based keys for dropped bonuses and removes the collected and the expired ones in one
 * pass.
 */
#include "game/battle/scene/DroppedBonuses.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Node.h"

namespace {

constexpr std::int64_t nanosPerSecond = 1'000'000'000;

} // namespace

std::int64_t DroppedBonuses::nextKey() {
    // The third drop, made at second 100, gets 100'000'000'002.
    return engine::WallClock::current().now() * nanosPerSecond + sequence_++ % nanosPerSecond;
}

void DroppedBonuses::expireAndDrain(Nodes& nodes, Removals& removals, std::int64_t now) {
    for (const auto& [dropped, node] : nodes) {
        // The division strips the drop count: a bonus dropped at second 100 is due from 103.
        if (now - dropped / nanosPerSecond >= lifetimeSeconds) {
            removals.push_back(dropped);
        }
    }
    for (const std::int64_t dropped : removals) {
        // A key may be queued twice, by a touch and by expiry; the second lookup finds nothing.
        const auto found = nodes.find(dropped);
        if (found != nodes.end()) {
            found->second->removeFromParent();
            nodes.erase(found);
        }
    }
    removals.clear();
}
