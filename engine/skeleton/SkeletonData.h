#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AttachmentMesh.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A bone's setup pose, relative to its parent: translate, then rotate, then scale.
struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone; -1 for a root
    float x = 0, y = 0;
    float angle = 0; // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

// A drawing place on a bone. Slots draw in their order, the first one at the back.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4B color;
    std::string attachment; // shown in the setup pose; empty for none
    std::map<std::string, AttachmentMesh> attachments;
};

// Everything read from one skeleton file, at the scale it was read with. Shared, never changed, by
// every skeleton made from it.
class SkeletonData {
public:
    SkeletonData(std::string name, float scale) : name_(std::move(name)), scale_(scale) {}

    const std::string& name() const { return name_; }
    float scale() const { return scale_; }
    // The size of the figure (its box in the battle), scaled; the origin is the middle of the feet.
    float width() const { return width_; }
    float height() const { return height_; }
    void setSize(float width, float height) {
        width_ = width;
        height_ = height;
    }

    std::vector<BoneData>& bones() { return bones_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    std::vector<SlotData>& slots() { return slots_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    std::map<std::string, Animation>& animations() { return animations_; }
    const std::map<std::string, Animation>& animations() const { return animations_; }

    // -1 or nothing when the name is unknown.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    const AttachmentMesh* findAttachment(int slot, const std::string& name) const;

private:
    std::string name_;
    float scale_;
    float width_ = 0, height_ = 0;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::string, Animation> animations_;
};

} // namespace engine
