#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

#include <string>
#include <vector>

namespace engine {

// A layout's keyframed animation, run as an action on the layout's root. Each track animates one
// property of the node it names (found breadth-first under the root every frame, so a node the game
// removed is simply skipped; the root's own name, or an empty name, means the root). Values between
// keyframes are interpolated linearly; visibility switches at its keyframes. Plays from frame 0 and
// loops by default.
class Timeline : public Action {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Visible };
    struct Keyframe {
        int frame = 0;
        Vec2 value; // scalars in x; visibility as 0 or 1
    };
    struct Track {
        std::string node;
        Property property = Property::Position;
        std::vector<Keyframe> keyframes; // in frame order
    };

    // `lengthFrames` is where a loop wraps around.
    Timeline(float frameRate, int lengthFrames, std::vector<Track> tracks);

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return !looping_ && frame() >= static_cast<float>(lengthFrames_); }

    void gotoFrameAndPlay(int frame, bool loop);
    float frame() const { return static_cast<float>(seconds_ * frameRate_); }
    float frameRate() const { return frameRate_; }
    int lengthFrames() const { return lengthFrames_; }
    const std::vector<Track>& tracks() const { return tracks_; }

private:
    void apply() const;
    static Vec2 sample(const Track& track, float frame);

    float frameRate_;
    int lengthFrames_;
    std::vector<Track> tracks_;
    double seconds_ = 0;
    bool looping_ = true;
};

} // namespace engine
