#pragma once

#include "game/core/BasicTimer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

// The one registry of countdown timers that carries all game timing. Ids start at 1 and are never
// reused; removal is deferred to the next `update` so the map stays stable while callbacks run.
class TimerManager {
public:
    static TimerManager* getInstance();

    // Starts a timer at once and returns its id.
    int addBasicTimer(float duration, std::function<void()> onFinish,
                      std::function<void(timerInfoStruct)> onTick);
    // The timer, or an empty pointer (whose queries answer 0) when the id is not registered.
    TimerPtr getTimer(int id) const;
    // Locked timers are spared by pause, resume and remove-all, and count real time: a fast-forwarded
    // battle does not hurry them (the energy refill is wall-clock time). Ids are never unlocked.
    void lockTimer(int id);
    // Queues the id; the timer keeps running until the next `update`.
    void removeTimer(int id);
    // Applies the queued removals in increasing id order. Once per frame; `dt` is ignored.
    void update(float dt);
    void pauseAllTimers();
    void resumeAllTimers();
    void removeAllTimers();

    std::map<int, std::shared_ptr<BasicTimer>> timers;
    std::set<int> lockedIds;
    std::set<int> pendingRemovals;
    int lastId = 0;
    // Every new enemy takes this as its id and increments it, so enemy ids are unique per process.
    int nextEnemyId = 0;

private:
    TimerManager() = default;
    static TimerManager* _instance;
};
