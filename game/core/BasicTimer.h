#pragma once

#include <functional>
#include <memory>
#include <string>

// What every step of a timer reports: percent elapsed, seconds left, seconds spent.
struct timerInfoStruct {
    float progress;
    float remains;
    float spend;
};

// One countdown in steps of 0.01 s on the engine's scheduler. Reports every step through `onTick`,
// calls `onFinish` at the end and then `onRemove`, which the registry uses to forget it.
class BasicTimer {
public:
    BasicTimer(float duration, std::string name);
    virtual ~BasicTimer();
    BasicTimer(const BasicTimer&) = delete;
    BasicTimer& operator=(const BasicTimer&) = delete;

    // Starts over with a new duration under the scheduler key `name`.
    void init(float duration, std::string name);

    float getProgress() const { return inert_ ? 0 : progress; }
    float getRemains() const { return inert_ ? 0 : remains; }
    float getSpend() const { return inert_ ? 0 : spend; }
    void pause();
    void resume();
    // Removes the schedule; no callback is called.
    void stop();
    // Counts real time from now on: the extra steps of a fast-forwarded frame leave it alone.
    void keepOnWallClock();

    // The inert timer that an empty timer pointer stands for: every query answers 0, pause and
    // resume do nothing.
    static BasicTimer& inert();

    bool paused = false;
    int ticks = 0;
    int totalTicks = 0;
    float duration = 0; // seconds
    float interval = 0.01f;
    std::string name;
    float progress = -1; // the values of the last step; -1 before the first
    float remains = -1;
    float spend = -1;
    std::function<void(timerInfoStruct)> onTick;
    std::function<void()> onFinish;
    std::function<void()> onRemove;

private:
    struct InertTag {};
    explicit BasicTimer(InertTag);
    void schedule();
    void step();

    bool inert_ = false;
    bool onWallClock_ = false;
};

// The registry's answer for a timer id: a shared pointer that is empty for an unknown id, and whose
// `->` then reaches the inert timer instead of nothing, so `getTimer(id)->getRemains()` is always safe.
class TimerPtr : public std::shared_ptr<BasicTimer> {
public:
    TimerPtr() = default;
    TimerPtr(std::shared_ptr<BasicTimer> timer) : std::shared_ptr<BasicTimer>(std::move(timer)) {}

    BasicTimer* operator->() const { return get() ? get() : &BasicTimer::inert(); }
    BasicTimer& operator*() const { return *operator->(); }
};
