/*
 * Keeps timed callbacks and per-frame updates and runs them frame by frame. Each entry is shared
 * by a map, which finds it, and an order list, which the frame walks by index. Removal only marks
 * the entry dead and drops it from the map, so callbacks can change entries during the walk;
 * compact() clears the lists after both passes. A callback must not call update() or
 * runExtraStep() on the same scheduler, since compact() would then shift the list under the outer
 * walk.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frame lengths are sums of floats; a step is due when the elapsed time is within this of it.
constexpr double stepTolerance = 1e-7;

} // namespace

Scheduler& Scheduler::main() {
    static Scheduler instance;
    return instance;
}

void Scheduler::schedule(const std::string& key, const void* target, float interval, Callback callback,
                         Clock clock) {
    // A replaced entry keeps nothing: the new one starts with no elapsed time and goes last in
    // registration order.
    unschedule(key, target);
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->key = key;
    entry->interval = interval;
    entry->clock = clock;
    entry->callback = std::move(callback);
    keyed_[{target, key}] = entry;
    keyedOrder_.push_back(std::move(entry));
}

void Scheduler::scheduleOnce(const std::string& key, const void* target, float delay, Callback callback) {
    schedule(key, target, delay, std::move(callback));
    keyed_[{target, key}]->once = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = keyed_.find({target, key});
    if (it == keyed_.end()) {
        return;
    }
    it->second->alive = false;
    keyed_.erase(it);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return keyed_.count({target, key}) != 0;
}

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    updates_[target] = entry;
    updateOrder_.push_back(std::move(entry));
    updatesNeedSorting_ = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = updates_.find(target);
    if (it == updates_.end()) {
        return;
    }
    it->second->alive = false;
    updates_.erase(it);
}

void Scheduler::unscheduleAll(const void* target) {
    for (auto it = keyed_.begin(); it != keyed_.end();) {
        if (it->first.first == target) {
            it->second->alive = false;
            it = keyed_.erase(it);
        } else {
            ++it;
        }
    }
    unscheduleUpdate(target);
}

// The mark belongs to the target, not to its entries: it also holds for entries scheduled later,
// and unscheduleAll() leaves it in place.
void Scheduler::pauseTarget(const void* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    runUpdates(dt, false);
    runKeyed(dt, false);
    compact();
}

void Scheduler::runExtraStep(float dt) {
    runUpdates(dt, true);
    runKeyed(dt, true);
    compact();
}

// Asked right before each entry runs, because an earlier callback in the same frame may have
// removed the entry or paused its target.
bool Scheduler::isDue(const Entry& entry, bool extraStep) const {
    return entry.alive && !isTargetPaused(entry.target) && !(extraStep && entry.clock == Clock::wall);
}

void Scheduler::runUpdates(float dt, bool extraStep) {
    if (updatesNeedSorting_) {
        // Lower priorities run first; the stable sort keeps registration order among equal ones.
        std::stable_sort(updateOrder_.begin(), updateOrder_.end(),
                         [](const EntryPtr& a, const EntryPtr& b) { return a->priority < b->priority; });
        updatesNeedSorting_ = false;
    }
    // Entries added by a callback land past `count` and wait for the next frame.
    const std::size_t count = updateOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        EntryPtr entry = updateOrder_[i];
        if (isDue(*entry, extraStep)) {
            entry->callback(dt);
        }
    }
}

void Scheduler::runKeyed(float dt, bool extraStep) {
    const std::size_t count = keyedOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        EntryPtr entry = keyedOrder_[i]; // a copy keeps the entry alive while its callback replaces it
        if (isDue(*entry, extraStep)) {
            runKeyedEntry(*entry, dt);
        }
    }
}

void Scheduler::runKeyedEntry(Entry& entry, float dt) {
    if (entry.interval <= 0 && !entry.once) {
        entry.callback(dt);
        return;
    }
    // With an interval of 0.01 s and frames of 1/60 s, the first frame calls once and carries
    // about 0.0067 s over; the next two call twice each, giving five calls in 0.05 s. The
    // tolerance lets the last one through when rounding leaves the sum a hair short.
    entry.elapsed += dt;
    // Checked again before each catch-up call, so a callback that removes its entry or pauses its
    // target stops the remaining ones.
    while (entry.alive && !isTargetPaused(entry.target) && entry.elapsed + stepTolerance >= entry.interval) {
        entry.elapsed -= entry.interval;
        if (entry.once) {
            // The entry is gone before its callback runs, so the callback can schedule the same
            // key again without that new entry being removed afterwards.
            Callback callback = std::move(entry.callback);
            unschedule(entry.key, entry.target);
            callback(entry.interval);
            return;
        }
        entry.callback(entry.interval);
    }
}

void Scheduler::compact() {
    auto dead = [](const EntryPtr& e) { return !e->alive; };
    keyedOrder_.erase(std::remove_if(keyedOrder_.begin(), keyedOrder_.end(), dead), keyedOrder_.end());
    updateOrder_.erase(std::remove_if(updateOrder_.begin(), updateOrder_.end(), dead), updateOrder_.end());
}

} // namespace engine
