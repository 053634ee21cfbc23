#pragma once

#include "game/core/TimerManager.h"

namespace fresh_game {

// The timer registry as a launch finds it: no timer, locked ones neither (their callbacks reach
// objects of the tests before), and ids counted from the start again.
inline void clearTimers() {
    auto* timers = TimerManager::getInstance();
    timers->timers.clear();
    timers->lockedIds.clear();
    timers->pendingRemovals.clear();
    timers->lastId = 0;
    timers->nextEnemyId = 0;
}

} // namespace fresh_game
