#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <optional>
#include <string>

namespace engine {

class SkeletonData;

// A skeleton in the scene graph: every frame it advances its animation state and poses its skeleton;
// it draws the pose when drawn. The origin of the node is the skeleton's origin (the middle of the feet).
// Pausing the node (Node::pause) stops its animations with its actions; resuming goes on where it stopped.
class SkeletonAnimation : public Node {
public:
    // `data` is not owned and must outlive the node (the skeleton cache keeps it).
    explicit SkeletonAnimation(const SkeletonData& data);

    const SkeletonData& data() const { return skeleton_.data(); }
    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return state_; }

    TrackEntry* setAnimation(int track, const std::string& name, bool loop) {
        return state_.setAnimation(track, name, loop);
    }
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0) {
        return state_.addAnimation(track, name, loop, delay);
    }
    TrackEntry* current(int track) const { return state_.current(track); }
    void clearTrack(int track) { state_.clearTrack(track); }
    void clearTracks() { state_.clearTracks(); }
    void setCompleteListener(AnimationState::CompleteListener listener) {
        state_.setCompleteListener(std::move(listener));
    }

    // Resets the pose at once (not at the next frame), so a node drawn right after shows it.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Where the bone is, in this node's space; nothing for an unknown bone.
    std::optional<Vec2> bonePosition(const std::string& bone) const {
        return skeleton_.boneWorldPosition(bone);
    }

    // One frame: advance the tracks by `dt` seconds, then pose. Called by the scheduler every frame.
    void update(float dt) override;

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    Skeleton skeleton_;
    AnimationState state_;
};

} // namespace engine
