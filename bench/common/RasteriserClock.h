#pragma once

#include <chrono>

namespace bench {

// Time spent inside SDL's drawing calls (geometry, copies, fills, clears, presenting: where SDL
// rasterises, or hands the frame to the GPU driver) and inside its texture uploads, summed since the
// last reset. Benchmarks linked with bench_rasteriser_clock get it for every call the engine makes.
class RasteriserClock {
public:
    using Duration = std::chrono::steady_clock::duration;

    static Duration drawing();
    static Duration uploads();
    static long drawCalls();
    static void reset();
};

// Milliseconds as a double, for counters.
inline double milliseconds(RasteriserClock::Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace bench
