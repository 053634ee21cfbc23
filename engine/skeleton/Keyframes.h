#pragma once

#include <array>
#include <vector>

namespace engine {

// One key of a curve of up to four values. `stepped` holds the values until the next key instead
// of blending towards it.
struct Keyframe {
    float time = 0; // seconds from the start of the animation
    std::array<float, 4> values{};
    bool stepped = false;
};

// Keys sorted by time. Before the first key the first key's values hold, after the last the last's.
class Keyframes {
public:
    void add(const Keyframe& key) { keys_.push_back(key); }
    bool empty() const { return keys_.empty(); }
    float lastTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe>& keys() const { return keys_; }

    std::array<float, 4> sample(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
