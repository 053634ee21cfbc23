#pragma once

#include "engine/base/Scheduler.h"
#include "game/core/TimerManager.h"

namespace timer_steps {

// One 0.01 s step of engine time, `count` times.
inline void stepTicks(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Scheduler::main().update(0.01f);
    }
}

// The end of a frame: the timer manager's deferred removals.
inline void endFrame() {
    TimerManager::getInstance()->update(0);
}

} // namespace timer_steps
