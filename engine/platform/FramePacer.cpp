/*
 * Turns SDL's performance counter into frame lengths and sleeps. measure() has to run before
 * waitForNextFrame(), as its first call sets the first due time.
 */
#include "engine/platform/FramePacer.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

FramePacer::FramePacer(float interval) : interval_(interval), frequency_(SDL_GetPerformanceFrequency()) {}

float FramePacer::measure() {
    const double t = now();
    if (!started_) {
        started_ = true;
        last_ = t;
        nextDue_ = t + interval_;
        return static_cast<float>(interval_);
    }
    const double dt = t - last_;
    last_ = t;
    return static_cast<float>(std::min(dt, static_cast<double>(longestFrame)));
}

void FramePacer::waitForNextFrame() {
    const double t = now();
    if (t < nextDue_) {
        SDL_Delay(static_cast<Uint32>((nextDue_ - t) * 1000.0));
        // Stepping from the due time, not from now, keeps the delay's rounding to whole
        // milliseconds from adding up over frames.
        nextDue_ += interval_;
    } else {
        nextDue_ = t + interval_;
    }
}

double FramePacer::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

} // namespace engine
