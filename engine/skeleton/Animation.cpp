#include "engine/skeleton/Animation.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t channel(float value) {
    // Clamping first keeps the result within a byte: 1.2 gives 255, and 0.5 gives 127.5, rounded
    // to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

void Animation::apply(Skeleton& skeleton, float time) const {
    const std::vector<BoneData>& setup = skeleton.data().bones();
    for (const BoneTimeline& timeline : bones_) {
        const std::array<float, 4> v = timeline.keys.sample(time);
        Bone& bone = skeleton.bones()[timeline.bone];
        const BoneData& rest = setup[timeline.bone];
        switch (timeline.property) {
        case BoneTimeline::Property::Angle:
            bone.angle = rest.angle + v[0];
            break;
        case BoneTimeline::Property::Move:
            bone.x = rest.x + v[0];
            bone.y = rest.y + v[1];
            break;
        case BoneTimeline::Property::Scale:
            bone.scaleX = rest.scaleX * v[0];
            bone.scaleY = rest.scaleY * v[1];
            break;
        }
    }
    for (const SlotColorTimeline& timeline : colors_) {
        const std::array<float, 4> v = timeline.keys.sample(time);
        Color4B color{channel(v[0]), channel(v[1]), channel(v[2]), channel(v[3])};
        if (skeleton.steadyColours()) {
            const Color4B setup = skeleton.data().slots()[timeline.slot].color;
            color = {setup.r, setup.g, setup.b, color.a};
        }
        skeleton.slots()[timeline.slot].color = color;
    }
    for (const SlotAttachmentTimeline& timeline : attachments_) {
        // The last key at or before `time`; before the first key the slot keeps what it shows.
        const auto later =
            std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                             [](float t, const SlotAttachmentTimeline::Key& key) { return t < key.time; });
        if (later != timeline.keys.begin()) {
            skeleton.setAttachment(timeline.slot, (later - 1)->attachment);
        }
    }
}

} // namespace engine
