/*
 * Turns relative asset paths into real files under one root directory and reads them as text.
 * Every lookup passes through resolve(), which also updates the process-wide lookup count and last
 * path, shared by all instances. Replacing the shared root raises a version number.
 */
#include "engine/base/AssetFiles.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

// Compares whole path components, so "/data/assets2" is not inside "/data/assets", as a plain text
// prefix test would claim. The root counts as inside itself.
bool isInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *r != *c) {
            return false;
        }
    }
    return true;
}

// Looked up from the picture loader's threads as well as the main thread.
std::atomic<std::size_t> lookupCount{0};
std::mutex lastLookupMutex;
std::string lastLookupPath;

std::atomic<std::size_t> rootVersion{0};

void countLookup(const std::string& relativePath) {
    ++lookupCount;
    const std::lock_guard<std::mutex> lock(lastLookupMutex);
    lastLookupPath = relativePath;
}

#ifndef OSTREVAN_ASSET_DIR
#define OSTREVAN_ASSET_DIR "assets"
#endif

} // namespace

AssetFiles::AssetFiles(std::filesystem::path root) {
    std::error_code error;
    // resolve() compares against canonical paths, so a root reached through a link must be
    // canonical as well. The weak form accepts a root that does not exist yet.
    root_ = std::filesystem::weakly_canonical(root, error);
    if (error) {
        root_ = std::move(root);
    }
}

AssetFiles& AssetFiles::shared() {
    static AssetFiles instance{OSTREVAN_ASSET_DIR};
    return instance;
}

void AssetFiles::setSharedRoot(const std::filesystem::path& root) {
    // Assigns into the existing object, so references obtained from shared() earlier see the new
    // root.
    shared() = AssetFiles(root);
    ++rootVersion;
}

std::size_t AssetFiles::sharedRootVersion() {
    return rootVersion;
}

std::size_t AssetFiles::lookups() {
    return lookupCount;
}

std::string AssetFiles::lastLookup() {
    const std::lock_guard<std::mutex> lock(lastLookupMutex);
    return lastLookupPath;
}

std::optional<std::filesystem::path> AssetFiles::resolve(const std::string& relativePath) const {
    // Counted before any check, so refused and missing paths are included.
    countLookup(relativePath);
    const std::filesystem::path relative(relativePath);
    // Joining an absolute path with operator/ would discard the root.
    if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    std::error_code error;
    // Canonical resolves ".." and links, so the containment check sees where the file really is.
    const std::filesystem::path real = std::filesystem::canonical(root_ / relative, error);
    if (error || !isInside(root_, real) || !std::filesystem::is_regular_file(real, error)) {
        return std::nullopt;
    }
    return real;
}

// A missing file and an empty one both give an empty string. Binary mode keeps line endings as
// stored.
std::string AssetFiles::readText(const std::string& relativePath) const {
    const auto file = resolve(relativePath);
    if (!file) {
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace engine
