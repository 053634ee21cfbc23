/*
 * Keeps one pose of shared skeleton data and turns it into triangles. Posing writes local bone
 * values and marks the world transforms outdated; drawing or asking for a bone's position
 * recomputes them first if needed. Bones and slots match the data's lists index by index, and each
 * slot points at a mesh the data owns, so the data must outlive the skeleton and keep its lists
 * unchanged.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/scene/DrawList.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scales first, then rotates, then moves: with angle 90 and scaleX 2, the point (1, 0) lands at
// (x, y + 2).
AffineTransform localTransform(const Bone& bone) {
    const float radians = bone.angle * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * bone.scaleX, s * bone.scaleX, -s * bone.scaleY, c * bone.scaleY, bone.x, bone.y};
}

// Both in [0, 255]; rounds to nearest.
std::uint8_t multiply(int a, int b) {
    // 255 acts as one, since (255 * b + 127) / 255 is b again; 128 times 128 gives 64.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Sizes the batch's storage once per attachment, growing geometrically as push_back would; the
// storage is kept from frame to frame, so after the first frames this only sets the size.
template <typename T> void growTo(std::vector<T>& items, std::size_t size) {
    if (items.capacity() < size) {
        // Doubling avoids a reallocation for every attachment: a capacity of 100 asked for 110
        // becomes 200.
        items.reserve(std::max(size, items.capacity() * 2));
    }
    items.resize(size);
}

// to[i] = from[i] + offset. The meshes' triangles are most of a battle frame's indices; four at a time
// the loop costs a third less.
void offsetIndices(const int* from, std::size_t count, int offset, int* to) {
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        to[i] = from[i] + offset;
        to[i + 1] = from[i + 1] + offset;
        to[i + 2] = from[i + 2] + offset;
        to[i + 3] = from[i + 3] + offset;
    }
    // The last one to three indices when the count is not a multiple of four.
    for (; i < count; ++i) {
        to[i] = from[i] + offset;
    }
}

} // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : data_(data), bones_(data.bones().size()), slots_(data.slots().size()) {
    setToSetupPose();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    worldOutdated_ = true;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_.bones()[i];
        // The old world transform is carried over unchanged; the flag set above has it replaced
        // before draw or boneWorldPosition reads it.
        bones_[i] = {setup.x, setup.y, setup.angle, setup.scaleX, setup.scaleY, bones_[i].world};
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& setup = data_.slots()[i];
        slots_[i].color = setup.color;
        // Going through setAttachment keeps the mesh pointer and its name in step.
        setAttachment(static_cast<int>(i), setup.attachment);
    }
}

// `slot` must be a valid index. An unknown name leaves a null pointer and an empty name, so the
// same request is looked up again next time.
void Skeleton::setAttachment(int slot, const std::string& name) {
    Slot& target = slots_[slot];
    // Animations set a slot's attachment every frame, mostly to the one it shows already.
    if (target.attachment != nullptr && target.attachmentName == name) {
        return;
    }
    target.attachment = name.empty() ? nullptr : data_.findAttachment(slot, name);
    target.attachmentName = target.attachment != nullptr ? name : std::string();
}

void Skeleton::updateWorldTransform() {
    // Forces the work even if the flag is clear, which covers poses changed through a reference
    // kept from an earlier bones() call.
    worldOutdated_ = true;
    updateWorldTransformIfOutdated();
}

// Writes the mutable cache from const methods, so even const calls on one skeleton must not
// overlap between threads.
void Skeleton::updateWorldTransformIfOutdated() const {
    if (!worldOutdated_) {
        return;
    }
    worldOutdated_ = false;
    // Parents come before their children in the data, so one pass suffices.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_.bones()[i].parent;
        const AffineTransform local = localTransform(bones_[i]);
        // The local transform applies first: an unturned, unscaled root at x 10 puts a child with
        // x 5 at 15.
        bones_[i].world = parent < 0 ? local : bones_[parent].world * local;
    }
}

std::optional<Vec2> Skeleton::boneWorldPosition(const std::string& bone) const {
    const int index = data_.findBone(bone);
    if (index < 0) {
        return std::nullopt;
    }
    updateWorldTransformIfOutdated();
    // The translation part is where the bone's own origin lands.
    return Vec2(bones_[index].world.tx, bones_[index].world.ty);
}

void Skeleton::draw(DrawList& list, const AffineTransform& toWorld, float opacity, Color3B tint) const {
    updateWorldTransformIfOutdated();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.attachment || slot.color.a == 0) {
            continue;
        }
        const AttachmentMesh& mesh = *slot.attachment;
        const AffineTransform transform = toWorld * bones_[data_.slots()[i].bone].world;
        DrawBatch& batch = list.batch(mesh.texture, BlendMode::Alpha);
        // The batch may already hold geometry; these sizes mark where this mesh begins.
        const std::size_t first = batch.vertices.size(), firstIndex = batch.indices.size();
        growTo(batch.vertices, first + mesh.positions.size());
        growTo(batch.indices, firstIndex + mesh.indices.size());
        // Taken only after growing, because growing may move the storage.
        DrawVertex* vertex = batch.vertices.data() + first;
        // `opacity` is expected in [0, 1] so that the result still fits a colour byte.
        const int alpha = static_cast<int>(std::lround(slot.color.a * opacity));
        const int r = multiply(slot.color.r, tint.r);
        const int g = multiply(slot.color.g, tint.g);
        const int b = multiply(slot.color.b, tint.b);
        // Multiplying by 255 changes nothing, so this case can copy the mesh's colours and skip
        // four multiplications per vertex.
        const bool plain = r == 255 && g == 255 && b == 255 && alpha == 255;
        const std::size_t count = mesh.positions.size();
        if (plain) {
            for (std::size_t v = 0; v < count; ++v) {
                vertex[v] = {transform.apply(mesh.positions[v]), mesh.colors[v], mesh.uvs[v]};
            }
        } else {
            for (std::size_t v = 0; v < count; ++v) {
                const Color4B c = mesh.colors[v];
                vertex[v] = {transform.apply(mesh.positions[v]),
                             {multiply(c.r, r), multiply(c.g, g), multiply(c.b, b), multiply(c.a, alpha)},
                             mesh.uvs[v]};
            }
        }
        // Mesh indices count from 0: with 12 vertices already in the batch, 0, 1, 2 become 12, 13,
        // 14.
        offsetIndices(mesh.indices.data(), mesh.indices.size(), static_cast<int>(first),
                      batch.indices.data() + firstIndex);
    }
}

} // namespace engine
