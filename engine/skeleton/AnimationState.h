#pragma once

#include "engine/skeleton/TrackEntry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animation;
class Skeleton;
class SkeletonData;

// Numbered tracks of animations over one skeleton. Each track plays one entry and holds a queue of
// entries to follow it; tracks are applied in number order, so a higher track overrides what a
// lower one poses. Listeners run after the whole update, so they may set, queue or clear freely.
class AnimationState {
public:
    using CompleteListener = std::function<void(int track, const std::string& animation)>;

    explicit AnimationState(const SkeletonData& data) : data_(data) {}

    // Replaces the track's entry and its queue. Nothing (logged once) when the skeleton has no
    // animation of that name or the track number is out of range.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry; it starts `delay` seconds after that one ends. On an
    // empty track (or after a single play that has already ended) it starts `delay` seconds from now.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // Empties the track and its queue; the pose stays as it was left.
    void clearTrack(int track);
    void clearTracks();

    TrackEntry* current(int track) const;
    // Called after each entry's own listener, for every entry of every track.
    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }

    // Advances every track by `seconds` of real time and then runs the completion listeners.
    void update(float seconds);
    // Poses the skeleton from the playing entries (the bones' world transforms are not updated). A
    // single play that has ended poses its last frame once and then no more: what it posed stays
    // until something else poses it, so lower tracks take those bones and slots back.
    void apply(Skeleton& skeleton);

    static constexpr int maxTracks = 16;

private:
    struct Completion {
        std::function<void()> entryListener;
        int track;
        std::string animation;
    };

    struct Track {
        std::unique_ptr<TrackEntry> current;
        // The entry that gave way to its successor during the last update: its final pose is applied
        // once more, so what it posed is left at its end and not where the previous frame had it.
        std::unique_ptr<TrackEntry> ended;
    };

    const Animation* find(int track, const std::string& name) const;
    Track& track(int index);
    void advance(Track& track, int index, float seconds, std::vector<Completion>& completions);

    const SkeletonData& data_;
    std::vector<Track> tracks_;
    CompleteListener onComplete_;
};

} // namespace engine
