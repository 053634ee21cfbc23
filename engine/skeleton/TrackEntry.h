#pragma once

#include <functional>
#include <memory>

namespace engine {

class Animation;

// One animation playing (or waiting to play) on a track of an AnimationState.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loop, float delay)
        : animation_(animation), loop_(loop), delay_(delay) {}

    const Animation& animation() const { return animation_; }
    bool loop() const { return loop_; }
    // Seconds to wait after the entry before it has ended (or, first on a track, after it was added).
    float delay() const { return delay_; }

    // Animation seconds per real second; 0 holds the pose where it is.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Animation seconds played since the entry started (grows past the duration; not wrapped).
    float trackTime() const { return trackTime_; }
    // Where in the clip the pose is taken from.
    float animationTime() const;

    // Called every time the entry reaches the end of its animation: once for a single play, once
    // per pass when looping.
    void setCompleteListener(std::function<void()> listener) { onComplete_ = std::move(listener); }

private:
    friend class AnimationState;

    const Animation& animation_;
    bool loop_;
    float delay_;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float waiting_ = 0;      // real seconds left before the entry starts playing
    bool completed_ = false; // a single play has reached its end
    bool posedEnd_ = false;  // ... and its last frame has been applied once
    std::function<void()> onComplete_;
    std::unique_ptr<TrackEntry> next_; // queued after this one
};

} // namespace engine
