#include "engine/scene/PictureSize.h"

#include "engine/base/AssetFiles.h"
#include "engine/scene/PicturePreloader.h"

#include <fstream>
#include <map>

namespace engine {
namespace {

// Signature (8 bytes), IHDR length (4), "IHDR" (4), then width and height, big-endian.
constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t headerBytes = 24;

std::map<std::string, Size>& cache() {
    static std::map<std::string, Size> sizes;
    return sizes;
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::string readHeader(const std::string& assetPath) {
    const auto file = AssetFiles::shared().resolve(assetPath);
    if (!file) {
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    std::string bytes(headerBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(headerBytes));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

Size PictureSize::fromPngHeader(const std::string& bytes) {
    if (bytes.size() < headerBytes || bytes.compare(0, 8, signature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {};
    }
    return {static_cast<float>(bigEndian(bytes, 16)), static_cast<float>(bigEndian(bytes, 20))};
}

Size PictureSize::of(const std::string& assetPath) {
    if (assetPath.empty()) {
        return {};
    }
    auto found = cache().find(assetPath);
    if (found != cache().end()) {
        return found->second;
    }
    const Size size = fromPngHeader(readHeader(assetPath));
    cache().emplace(assetPath, size);
    // Whatever measures a picture is about to draw it: the picture decodes in the background
    // meanwhile (while the rest of the scene is built), not on the first frame that shows it.
    if (size.width > 0) {
        PicturePreloader::shared().loadAsync(assetPath, {});
    }
    return size;
}

void PictureSize::clearCache() {
    cache().clear();
}

} // namespace engine
