#include "game/core/BasicTimer.h"

#include "engine/base/Scheduler.h"

BasicTimer::BasicTimer(float duration, std::string name) {
    init(duration, std::move(name));
}

BasicTimer::BasicTimer(InertTag) : inert_(true) {}

BasicTimer::~BasicTimer() {
    stop();
}

BasicTimer& BasicTimer::inert() {
    static BasicTimer instance{InertTag{}};
    return instance;
}

void BasicTimer::init(float duration, std::string name) {
    this->duration = duration;
    this->name = std::move(name);
    ticks = 0;
    interval = 0.01f;
    // Single precision on purpose: 9999999 s gives 999999936 ticks, as saved countdowns expect.
    const float exactTicks = duration / interval;
    totalTicks = static_cast<int>(exactTicks);
    schedule();
}

void BasicTimer::schedule() {
    auto& scheduler = engine::Scheduler::main();
    scheduler.unschedule(name, this);
    const auto clock = onWallClock_ ? engine::Scheduler::Clock::wall : engine::Scheduler::Clock::game;
    scheduler.schedule(
        name, this, interval, [this](float) { step(); }, clock);
}

void BasicTimer::keepOnWallClock() {
    if (inert_ || onWallClock_) {
        return;
    }
    onWallClock_ = true;
    // A finished timer stays finished.
    if (engine::Scheduler::main().isScheduled(name, this)) {
        schedule();
    }
}

void BasicTimer::pause() {
    if (!inert_) {
        paused = true;
    }
}

void BasicTimer::resume() {
    if (!inert_) {
        paused = false;
    }
}

void BasicTimer::stop() {
    if (!inert_) {
        engine::Scheduler::main().unschedule(name, this);
    }
}

void BasicTimer::step() {
    if (paused) {
        return;
    }
    ticks += 1;
    if (totalTicks > 0) {
        progress = static_cast<float>(ticks) / static_cast<float>(totalTicks) * 100.0f;
        remains = static_cast<float>(totalTicks - ticks) * 0.01f;
        spend = duration - static_cast<float>(totalTicks - ticks) * 0.01f;
    } else {
        // Shorter than one step: it is over at its first step.
        progress = 100.0f;
        remains = 0.0f;
        spend = duration;
    }
    if (onTick) {
        onTick({progress, remains, spend});
    }
    if (ticks >= totalTicks) {
        stop();
        // onFinish first, so it may start a new timer or still query this one before removal.
        if (onFinish) {
            onFinish();
        }
        if (onRemove) {
            onRemove();
        }
    }
}
