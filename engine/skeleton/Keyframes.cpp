/*
 * Samples a curve by a binary search for the keys around a time, then holds or blends their
 * values. The search needs keys sorted by time, and adding only appends, so they must be added in
 * order.
 */
#include "engine/skeleton/Keyframes.h"

#include <algorithm>

namespace engine {

std::array<float, 4> Keyframes::sample(float time) const {
    if (keys_.empty()) {
        return {};
    }
    // The first key later than `time`; the segment runs from the one before it.
    const auto later = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (later == keys_.begin()) {
        return keys_.front().values;
    }
    const Keyframe& from = *(later - 1);
    if (later == keys_.end() || from.stepped) {
        return from.values;
    }
    const float span = later->time - from.time;
    // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25.
    const float t = span > 0 ? (time - from.time) / span : 1;
    std::array<float, 4> result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = from.values[i] + (later->values[i] - from.values[i]) * t;
    }
    return result;
}

} // namespace engine
