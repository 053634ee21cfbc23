#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One decoded picture of a video, converted for drawing: RGBA, 8 bits each, rows top first, tightly
// packed. Times in seconds from the start of the video.
struct VideoFrame {
    double time = 0;
    double duration = 0; // until the next frame
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
