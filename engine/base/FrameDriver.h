#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Scheduler;

// Feeds frames to the scheduler. Stopped while the application is in the background, so no timer
// sees that time; started again when it returns.
class FrameDriver {
public:
    explicit FrameDriver(Scheduler& scheduler, float frameInterval = 1.0f / 60.0f);

    // Runs one frame of `dt` seconds when running; does nothing while stopped.
    void runFrame(float dt);
    // Runs `count` frames of the frame interval each.
    void runFixedFrames(int count);

    void stop() { running_ = false; }
    void start() { running_ = true; }
    bool isRunning() const { return running_; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    std::int64_t frameCount() const { return frameCount_; }
    double elapsedSeconds() const { return elapsed_; }

private:
    Scheduler& scheduler_;
    float frameInterval_;
    bool running_ = true;
    std::int64_t frameCount_ = 0;
    double elapsed_ = 0;
};

} // namespace engine
