#pragma once

#include <cstdint>

namespace engine {

// Keeps frames on a fixed interval of real time: waits out what is left of each frame, and measures
// how long the last one really took. A frame that overruns starts a new schedule instead of racing
// to catch up.
class FramePacer {
public:
    explicit FramePacer(float interval);

    // Seconds since the previous call (the interval on the first call), at most `longestFrame`.
    float measure();
    // Sleeps until the next frame is due.
    void waitForNextFrame();

    static constexpr float longestFrame = 0.25f; // a stall is not replayed as many frames

private:
    double now() const;

    double interval_;
    double nextDue_ = 0;
    double last_ = 0;
    bool started_ = false;
    std::uint64_t frequency_;
};

} // namespace engine
