/*
 * Passes frame times to the scheduler while running, and totals the frames and seconds it has
 * passed on.
 */
#include "engine/base/FrameDriver.h"

#include "engine/base/Scheduler.h"

namespace engine {

FrameDriver::FrameDriver(Scheduler& scheduler, float frameInterval)
    : scheduler_(scheduler), frameInterval_(frameInterval) {}

void FrameDriver::runFrame(float dt) {
    if (!running_) {
        return;
    }
    scheduler_.update(dt);
    // Counted after the update, so code called from it still sees the totals of the previous
    // frames.
    ++frameCount_;
    elapsed_ += dt;
}

void FrameDriver::runFixedFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame(frameInterval_);
    }
}

} // namespace engine
