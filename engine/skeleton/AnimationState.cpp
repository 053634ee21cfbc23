/*
 * Plays queued clips on numbered tracks and turns elapsed time into poses. Each update moves every
 * track's clock, hands over to queued entries and collects completions, and listeners run only
 * once all tracks have moved. Applying afterwards poses the skeleton from the entries the update
 * left behind. An entry is owned by its track or by the entry it follows, so a returned pointer
 * dies when its entry is replaced, cleared or dropped after its end.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace engine {

const Animation* AnimationState::find(int track, const std::string& name) const {
    // The range is checked before track() sees the number, since that method resizes the vector to
    // whatever index it gets.
    if (track < 0 || track >= maxTracks) {
        Log::warningOnce("skeleton track " + std::to_string(track),
                         "skeleton " + data_.name() + ": no track " + std::to_string(track));
        return nullptr;
    }
    const Animation* animation = data_.findAnimation(name);
    if (!animation) {
        Log::warningOnce("skeleton " + data_.name() + " animation " + name,
                         "skeleton " + data_.name() + " has no animation '" + name + "'");
    }
    return animation;
}

AnimationState::Track& AnimationState::track(int index) {
    if (static_cast<int>(tracks_.size()) <= index) {
        // With 2 tracks, index 4 makes 5, the new ones empty. Growing may move the Track objects,
        // so references to them do not survive it, but pointers to entries do.
        tracks_.resize(index + 1);
    }
    return tracks_[index];
}

TrackEntry* AnimationState::setAnimation(int index, const std::string& name, bool loop) {
    const Animation* animation = find(index, name);
    if (!animation) {
        return nullptr;
    }
    Track& t = track(index);
    // Without this, the next apply() would still pose the entry that ended before the replaced
    // one.
    t.ended.reset();
    t.current = std::make_unique<TrackEntry>(*animation, loop, 0);
    return t.current.get();
}

TrackEntry* AnimationState::addAnimation(int index, const std::string& name, bool loop, float delay) {
    const Animation* animation = find(index, name);
    if (!animation) {
        return nullptr;
    }
    Track& t = track(index);
    auto entry = std::make_unique<TrackEntry>(*animation, loop, delay);
    TrackEntry* added = entry.get();
    TrackEntry* last = t.current.get();
    // A completed single play keeps counting track time past its end. Queued behind a clip that
    // ended 5 s ago, an entry with a 2 s delay would start at once, so it replaces that clip and
    // waits from now.
    const bool finished = last && !last->next_ && last->completed_ && !last->loop_;
    if (!last || finished) {
        entry->waiting_ = delay;
        t.current = std::move(entry);
        return added;
    }
    while (last->next_) {
        last = last->next_.get();
    }
    last->next_ = std::move(entry);
    return added;
}

void AnimationState::clearTrack(int index) {
    if (index >= 0 && index < static_cast<int>(tracks_.size())) {
        tracks_[index] = {};
    }
}

void AnimationState::clearTracks() {
    tracks_.clear();
}

TrackEntry* AnimationState::current(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks_.size())) {
        return nullptr;
    }
    return tracks_[index].current.get();
}

void AnimationState::update(float seconds) {
    std::vector<Completion> completions;
    for (std::size_t index = 0; index < tracks_.size(); ++index) {
        // An ended entry lives until the next update, which leaves apply() one chance to pose it.
        tracks_[index].ended.reset();
        advance(tracks_[index], static_cast<int>(index), seconds, completions);
    }
    // A listener may change the tracks or even destroy this state's owner: copy what is needed first.
    const CompleteListener stateListener = onComplete_;
    for (const Completion& completion : completions) {
        if (completion.entryListener) {
            completion.entryListener();
        }
        if (stateListener) {
            stateListener(completion.track, completion.animation);
        }
    }
}

void AnimationState::advance(Track& t, int index, float seconds, std::vector<Completion>& completions) {
    // Each round plays one entry, and the time left over at its end goes to the next, so one long
    // step can cross several entries.
    while (TrackEntry* entry = t.current.get()) {
        if (entry->waiting_ > 0) {
            const float waited = std::min(seconds, entry->waiting_);
            entry->waiting_ -= waited;
            // Only time beyond the wait reaches the clip: 0.5 s against a wait of 0.2 s plays 0.3
            // s.
            seconds -= waited;
            if (entry->waiting_ > 0) {
                return;
            }
        }
        const float duration = entry->animation().duration();
        // A clip of zero length is played as a single pass, which keeps the divisions by duration
        // below valid.
        const bool looping = entry->loop_ && duration > 0;
        const float before = entry->trackTime_;
        const float after = before + seconds * entry->timeScale_;
        auto complete = [&] {
            completions.push_back({entry->onComplete_, index, entry->animation().name()});
        };

        // The end of the pass being played: the clip's end, or the next loop boundary.
        const float passEnd = looping ? (std::floor(before / duration) + 1) * duration : duration;
        // A 2 s loop going from 3.5 s to 4.25 s has its pass end at 4 s, so it gives way there
        // with 0.25 s left over.
        if (entry->next_ && after >= passEnd) {
            // A looping clip of zero length may have completed before its successor was queued;
            // the check stops a second report.
            if (looping || !entry->completed_) {
                complete();
            }
            // The overshoot is turned back into real time for the next entry: 0.5 s of track time
            // at time scale 2 is 0.25 s.
            seconds = entry->timeScale_ > 0 ? (after - passEnd) / entry->timeScale_ : 0;
            // Held at its very end (not wrapped to the start of a loop) for its last application.
            entry->trackTime_ = passEnd;
            entry->loop_ = false;
            std::unique_ptr<TrackEntry> next = std::move(entry->next_);
            next->waiting_ = next->delay_;
            // When several entries end in one update, only the last is kept here; the earlier ones
            // are destroyed without a final pose.
            t.ended = std::move(t.current);
            t.current = std::move(next);
            continue;
        }
        entry->trackTime_ = after;
        if (looping) {
            // Counts the loop boundaries crossed: a 2 s clip going from 1.5 s to 6.5 s completes 3
            // times.
            const int passes = static_cast<int>(std::floor(after / duration) - std::floor(before / duration));
            for (int i = 0; i < passes; ++i) {
                complete();
            }
        } else if (!entry->completed_ && after >= duration) {
            entry->completed_ = true;
            complete();
        }
        return;
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (Track& t : tracks_) {
        // The ended entry goes first so that its successor wins wherever both have keys.
        if (t.ended) {
            t.ended->animation().apply(skeleton, t.ended->animationTime());
        }
        TrackEntry* entry = t.current.get();
        if (entry && entry->waiting_ <= 0 && !entry->posedEnd_) {
            entry->animation().apply(skeleton, entry->animationTime());
            entry->posedEnd_ = entry->completed_;
        }
    }
}

} // namespace engine
