/*
 * Finds bones, slots, animations and attachments by exact name. Bones and slots are scanned in
 * order and answered with their index, by which other data refers to them; animations and
 * attachments come out of maps as pointers to the stored entries.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

template <typename T> int indexByName(const std::vector<T>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones_, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots_, name);
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

const AttachmentMesh* SkeletonData::findAttachment(int slot, const std::string& name) const {
    // A caller may pass on the -1 of a failed findSlot and simply get nullptr.
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
        return nullptr;
    }
    const auto& attachments = slots_[slot].attachments;
    const auto found = attachments.find(name);
    return found == attachments.end() ? nullptr : &found->second;
}

} // namespace engine
