#pragma once

namespace engine {

// Frame times are sums of floats: a time within this many seconds of an end counts as reaching it,
// so sixty frames of 1/60 s make one whole second.
constexpr double actionTimeTolerance = 1e-6;

inline bool reachedEnd(double time, double end) {
    return time + actionTimeTolerance >= end;
}

} // namespace engine
