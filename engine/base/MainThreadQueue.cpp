/*
 * Collects functions under a mutex and runs them from a scheduler update.
 */
#include "engine/base/MainThreadQueue.h"

#include "engine/base/Scheduler.h"

#include <climits>

namespace engine {

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue instance;
    return instance;
}

MainThreadQueue::MainThreadQueue() {
    // INT_MIN sorts this update ahead of those with higher priority numbers.
    Scheduler::main().scheduleUpdate(this, INT_MIN, [this](float) { drain(); });
}

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the list out lets the work run unlocked, so a function may itself call `post`
        // without deadlock.
        ready.swap(pending_);
    }
    for (auto& work : ready) {
        work();
    }
}

} // namespace engine
