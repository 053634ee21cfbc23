#pragma once

#include "engine/skeleton/Keyframes.h"

#include <string>
#include <vector>

namespace engine {

class Skeleton;

// Keys of one bone property. Angle and move keys are offsets from the setup pose (degrees, and
// units at the skeleton's scale); scale keys multiply the setup scale.
struct BoneTimeline {
    enum class Property { Angle, Move, Scale };
    int bone = 0;
    Property property = Property::Angle;
    Keyframes keys;
};

// Keys of a slot's colour (red, green, blue, alpha in [0, 1]), always stepped or linear.
struct SlotColorTimeline {
    int slot = 0;
    Keyframes keys;
};

// Which attachment a slot shows from each key's time on; an empty name shows nothing.
struct SlotAttachmentTimeline {
    struct Key {
        float time = 0;
        std::string attachment;
    };
    int slot = 0;
    std::vector<Key> keys;
};

// A named clip. Applying it poses only what it has keys for; everything else keeps its pose.
class Animation {
public:
    Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

    const std::string& name() const { return name_; }
    float duration() const { return duration_; } // seconds
    void setDuration(float seconds) { duration_ = seconds; }

    std::vector<BoneTimeline>& boneTimelines() { return bones_; }
    std::vector<SlotColorTimeline>& colorTimelines() { return colors_; }
    std::vector<SlotAttachmentTimeline>& attachmentTimelines() { return attachments_; }

    // Poses `skeleton` at `time` seconds into the clip (not wrapped; the caller loops).
    void apply(Skeleton& skeleton, float time) const;

private:
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotColorTimeline> colors_;
    std::vector<SlotAttachmentTimeline> attachments_;
};

} // namespace engine
