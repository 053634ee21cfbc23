#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Sound decoded by someone else (a video's soundtrack), ready to play: 16-bit samples, channels
// interleaved.
struct SampledSound {
    int rate = 44100; // frames a second
    int channels = 2;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return rate > 0 && channels > 0 ? static_cast<double>(samples.size()) / (rate * channels) : 0;
    }
};

} // namespace engine
