/*
 * Keeps a registry of living pictures by generated name, so that code holding just a name can find
 * the pixels. The constructor enters a picture and the destructor takes it out; the map does not
 * own what it points to.
 */
#include "engine/scene/StreamedPicture.h"

#include <map>

namespace engine {
namespace {

// Asset paths are relative file paths, which never start with a colon.
constexpr const char* namePrefix = ":stream/";

std::map<std::string, const StreamedPicture*>& living() {
    static std::map<std::string, const StreamedPicture*> pictures;
    return pictures;
}

std::uint64_t& lastNumber() {
    static std::uint64_t number = 0;
    return number;
}

} // namespace

// Numbers count up from 1 and are not reused, so a new picture cannot be mistaken for a destroyed
// one.
StreamedPicture::StreamedPicture() : name_(namePrefix + std::to_string(++lastNumber())) {
    living()[name_] = this;
}

StreamedPicture::~StreamedPicture() {
    // Without this, find() would return a dangling pointer.
    living().erase(name_);
}

void StreamedPicture::show(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
    ++serial_;
}

const StreamedPicture* StreamedPicture::find(const std::string& name) {
    const auto found = living().find(name);
    return found == living().end() ? nullptr : found->second;
}

bool StreamedPicture::isStreamedName(const std::string& name) {
    // Searching backwards from position 0 tests the prefix alone, without scanning the rest of the
    // name.
    return name.rfind(namePrefix, 0) == 0;
}

} // namespace engine
