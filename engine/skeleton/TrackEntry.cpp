/*
 * Maps an entry's unwrapped track time to a place in its clip.
 */
#include "engine/skeleton/TrackEntry.h"

#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    const float duration = animation_.duration();
    // Also keeps std::fmod from a zero divisor, which would give NaN.
    if (duration <= 0) {
        return 0;
    }
    // At 2.5 s in a 1 s clip this gives 0.5 when looping and 1 otherwise.
    return loop_ ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration);
}

} // namespace engine
