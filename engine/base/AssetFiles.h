#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Read access to the game's assets. Every path the game builds is resolved inside the asset root
// only: an absolute path, or one that would leave the root (through ".." or a link), reads as missing.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root);

    // The asset root the game uses; set once at start-up.
    static AssetFiles& shared();
    static void setSharedRoot(const std::filesystem::path& root);
    // Moves on with each setSharedRoot: what is parsed from the shared assets once per process is
    // parsed again after it changes (tests point the root at folders of their own).
    static std::size_t sharedRootVersion();

    // The file's place on disk, or nothing when it is missing or outside the root.
    std::optional<std::filesystem::path> resolve(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const { return resolve(relativePath).has_value(); }
    // The whole file; empty text when it is missing.
    std::string readText(const std::string& relativePath) const;

    const std::filesystem::path& root() const { return root_; }

    // How many times any instance has looked a file up on disk since the program started, and the
    // last path asked for: a frame that moves the count touched the file system (tests, benchmarks).
    static std::size_t lookups();
    static std::string lastLookup();

private:
    std::filesystem::path root_;
};

} // namespace engine
