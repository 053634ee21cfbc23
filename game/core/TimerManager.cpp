/*
 * Registers timers under rising ids and takes them out in two steps: a request by id, a timer's
 * own onRemove and the clearing of all timers only queue ids, and the next update stops and erases
 * those timers. Pausing and resuming, by contrast, act on the map at once. The locked ids steer
 * the bulk operations alone, so a locked timer still goes when its own id is queued.
 */
#include "game/core/TimerManager.h"

#include <string>

TimerManager* TimerManager::_instance = nullptr;

TimerManager* TimerManager::getInstance() {
    if (!_instance) {
        _instance = new TimerManager();
    }
    return _instance;
}

int TimerManager::addBasicTimer(float duration, std::function<void()> onFinish,
                                std::function<void(timerInfoStruct)> onTick) {
    lastId += 1;
    const int id = lastId;
    auto timer = std::make_shared<BasicTimer>(duration, std::to_string(id));
    timer->onFinish = std::move(onFinish);
    timer->onTick = std::move(onTick);
    timer->onRemove = [this, id] { pendingRemovals.insert(id); };
    timers.emplace(id, std::move(timer));
    return id;
}

TimerPtr TimerManager::getTimer(int id) const {
    auto it = timers.find(id);
    return it == timers.end() ? TimerPtr() : TimerPtr(it->second);
}

void TimerManager::lockTimer(int id) {
    lockedIds.insert(id);
    getTimer(id)->keepOnWallClock();
}

void TimerManager::removeTimer(int id) {
    pendingRemovals.insert(id);
}

void TimerManager::update(float) {
    // Swap first: a timer's destruction must not see the set it is being removed from change.
    std::set<int> removals;
    removals.swap(pendingRemovals);
    for (int id : removals) {
        auto it = timers.find(id);
        // An id queued again after its timer was erased, or one never registered, finds nothing
        // here and is dropped.
        if (it != timers.end()) {
            it->second->stop();
            timers.erase(it);
        }
    }
}

void TimerManager::pauseAllTimers() {
    for (auto& [id, timer] : timers) {
        if (!lockedIds.count(id)) {
            timer->pause();
        }
    }
}

void TimerManager::resumeAllTimers() {
    for (auto& [id, timer] : timers) {
        if (!lockedIds.count(id)) {
            timer->resume();
        }
    }
}

void TimerManager::removeAllTimers() {
    for (const auto& entry : timers) {
        if (!lockedIds.count(entry.first)) {
            pendingRemovals.insert(entry.first);
        }
    }
}
