#pragma once

#include "engine/base/Scheduler.h"
#include "game/core/TimerManager.h"

// Steps game time in 0.01 s frames, applying the timer registry's deferred removals once per frame as
// the game core does.
inline void stepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 100 + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine::Scheduler::main().update(0.01f);
        TimerManager::getInstance()->update(0);
    }
}
