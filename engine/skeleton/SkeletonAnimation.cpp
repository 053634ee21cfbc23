/*
 * Builds a skeleton and an animation state on the same data, moves the state on and applies it to
 * the skeleton in each scheduled update, and draws the resulting pose tinted with the node's
 * displayed colour.
 */
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonData& data) : skeleton_(data), state_(data) {
    scheduleUpdate();
}

void SkeletonAnimation::setToSetupPose() {
    skeleton_.setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton_.setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton_.setSlotsToSetupPose();
}

void SkeletonAnimation::update(float dt) {
    // Advancing before applying makes the pose show the time after `dt` rather than lag a frame.
    state_.update(dt);
    state_.apply(skeleton_); // the bones' world transforms follow when drawn or asked for
}

void SkeletonAnimation::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    skeleton_.draw(list, world, displayedOpacity, displayedColor());
}

} // namespace engine
