#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Runs callbacks from the frame loop. Two kinds:
// - keyed repeating callbacks, one per (key, target), each with its own interval and catch-up: a frame
//   longer than the interval calls the callback once for every whole interval that elapsed;
// - per-frame updates, one per target, ordered by priority then by registration.
// Every frame runs the per-frame updates first, then the keyed callbacks in registration order.
// Callbacks may schedule and unschedule freely, themselves included: an entry added during a frame
// starts counting in the next frame, and an entry removed during a frame is never called again.
// A fast-forwarded frame runs extra steps after the first; they advance the game's entries only, so
// an entry that counts real time (a countdown to a wall-clock event) says so with `Clock::wall`.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    enum class Clock { game, wall };

    // The engine's scheduler, fed by the frame loop.
    static Scheduler& main();

    // Calls `callback(interval)` every `interval` seconds (0: every frame, with the frame's dt).
    // Replaces any entry with the same key and target.
    void schedule(const std::string& key, const void* target, float interval, Callback callback,
                  Clock clock = Clock::game);
    // Calls `callback` once, `delay` seconds from now.
    void scheduleOnce(const std::string& key, const void* target, float delay, Callback callback);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(const void* target, int priority, Callback callback);
    void unscheduleUpdate(const void* target);

    // Removes every keyed entry and the per-frame update of `target`.
    void unscheduleAll(const void* target);

    // A paused target's callbacks are not called and its intervals do not advance.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);
    // One more step of `dt` for the entries on the game's clock, in the same order as `update`.
    void runExtraStep(float dt);

    std::size_t entryCount() const { return keyed_.size() + updates_.size(); }

private:
    struct Entry {
        const void* target = nullptr;
        std::string key;
        float interval = 0;
        double elapsed = 0; // double so that many 1/60 s frames add up to whole 0.01 s steps exactly
        bool once = false;
        bool alive = true;
        Clock clock = Clock::game;
        int priority = 0;
        Callback callback;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using Key = std::pair<const void*, std::string>;

    void runUpdates(float dt, bool extraStep);
    void runKeyed(float dt, bool extraStep);
    bool isDue(const Entry& entry, bool extraStep) const;
    void runKeyedEntry(Entry& entry, float dt);
    void compact();

    std::vector<EntryPtr> keyedOrder_;
    std::map<Key, EntryPtr> keyed_;
    std::vector<EntryPtr> updateOrder_;
    std::map<const void*, EntryPtr> updates_;
    std::set<const void*> pausedTargets_;
    bool updatesNeedSorting_ = false;
};

} // namespace engine
