#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/AttachmentMesh.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class DrawList;
class SkeletonData;

// A bone's current pose (relative to its parent) and its transform into skeleton space, which is
// worked out from the poses when it is next needed.
struct Bone {
    float x = 0, y = 0, angle = 0, scaleX = 1, scaleY = 1;
    AffineTransform world;
};

struct Slot {
    Color4B color;
    const AttachmentMesh* attachment = nullptr; // owned by the data
    std::string attachmentName;                 // the name `attachment` was found by
};

// One posable instance of shared skeleton data. Animations write into its bones and slots; a pose
// stays as it was left until something changes it (clearing a track does not reset it).
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return data_; }
    // Changing bones through this recomputes the world transforms when they are next read.
    std::vector<Bone>& bones() {
        worldOutdated_ = true;
        return bones_;
    }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // An unknown attachment name shows nothing in the slot.
    void setAttachment(int slot, const std::string& name);

    // Steady colours: animations still fade slots in and out but keep each slot's setup colour, so
    // that nothing flashes or blinks (the player's reduced flashing).
    void setSteadyColours(bool steady) { steadyColours_ = steady; }
    bool steadyColours() const { return steadyColours_; }

    // Recomputes every bone's skeleton-space transform from the local poses (parents first).
    void updateWorldTransform();
    // The bone's origin in skeleton space, in the current pose.
    std::optional<Vec2> boneWorldPosition(const std::string& bone) const;

    // Appends the visible attachments, back to front, placed by `toWorld`, faded by `opacity` and
    // tinted by `tint` (the node's displayed colour: white leaves the pictures as they are).
    void draw(DrawList& list, const AffineTransform& toWorld, float opacity,
              Color3B tint = {255, 255, 255}) const;

private:
    // Most skeletons are posed every frame but drawn only in frames someone looks at.
    void updateWorldTransformIfOutdated() const;

    const SkeletonData& data_;
    mutable std::vector<Bone> bones_; // the world transforms are a cache of the poses
    mutable bool worldOutdated_ = true;
    std::vector<Slot> slots_;
    bool steadyColours_ = false;
};

} // namespace engine
