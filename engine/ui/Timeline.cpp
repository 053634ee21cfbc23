/*
 * Plays keyframe tracks on a node tree. `step` moves a clock in seconds and wraps or holds it at
 * the end; `apply` then turns it into a frame, samples each track and sets the result on the node
 * found by name.
 */
#include "engine/ui/Timeline.h"

#include "engine/scene/ActionTiming.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The rate is a divisor, so zero or less becomes 60; a negative length becomes 0.
Timeline::Timeline(float frameRate, int lengthFrames, std::vector<Track> tracks)
    : frameRate_(frameRate > 0 ? frameRate : 60), lengthFrames_(std::max(0, lengthFrames)),
      tracks_(std::move(tracks)) {}

void Timeline::start(Node& target) {
    Action::start(target);
    // Shows the pose at once instead of at the first step. It needs `target_`, so the base class
    // starts first.
    apply();
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) {
    seconds_ = std::max(0, frame) / static_cast<double>(frameRate_);
    looping_ = loop;
    // Before the start there is no target; the time is kept, and `start` applies it.
    if (target_ != nullptr) {
        apply();
    }
}

void Timeline::step(float dt) {
    seconds_ += dt;
    const double length = lengthFrames_ / static_cast<double>(frameRate_);
    if (length <= 0) {
        seconds_ = 0;
    } else if (looping_) {
        // A long step may pass the end more than once: 5 s in a 2 s loop becomes 3, then 1.
        while (reachedEnd(seconds_, length)) {
            seconds_ = std::max(0.0, seconds_ - length);
        }
    } else {
        seconds_ = std::min(seconds_, length);
    }
    apply();
}

Vec2 Timeline::sample(const Track& track, float frame) {
    const auto& keys = track.keyframes;
    auto next =
        std::find_if(keys.begin(), keys.end(), [frame](const Keyframe& k) { return k.frame > frame; });
    // Before the first keyframe its value holds. `apply` skips tracks without keyframes, so
    // `front` has something to return.
    if (next == keys.begin()) {
        return keys.front().value;
    }
    const Keyframe& before = *std::prev(next);
    // The last value holds after the end. Visibility waits for its next keyframe, since a blend
    // between 1 and 0 would count as visible.
    if (next == keys.end() || track.property == Property::Visible) {
        return before.value;
    }
    // The divisor is above zero, because `next` lies after the frame and `before` does not. Keys
    // at 10 and 20 give 0.5 at frame 15.
    const float t = (frame - before.frame) / static_cast<float>(next->frame - before.frame);
    return before.value + (next->value - before.value) * t;
}

void Timeline::apply() const {
    const float now = frame();
    for (const Track& track : tracks_) {
        Node* node = track.node.empty() || track.node == target_->name()
                         ? target_
                         : target_->findDescendantByName(track.node);
        if (node == nullptr || track.keyframes.empty()) {
            continue;
        }
        const Vec2 value = sample(track, now);
        switch (track.property) {
        case Property::Position:
            node->setPosition(value);
            break;
        case Property::Scale:
            node->setScale(value.x, value.y);
            break;
        case Property::Rotation:
            node->setRotation(value.x);
            break;
        case Property::Opacity:
            // Clamped before the cast, as 300 does not fit into 8 bits.
            node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value.x, 0.0f, 255.0f))));
            break;
        case Property::Visible:
            node->setVisible(value.x != 0);
            break;
        }
    }
}

} // namespace engine
