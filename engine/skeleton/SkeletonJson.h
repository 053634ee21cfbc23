#pragma once

#include <memory>
#include <string>

namespace engine {

class AssetFiles;
class Atlas;
class SkeletonData;

// Reads "X/skeleton.json" (see SKELETON_FORMAT.md) into skeleton data at a scale. Region
// attachments are cut from the atlas given; vector attachments need none.
class SkeletonJson {
public:
    explicit SkeletonJson(const Atlas* atlas) : atlas_(atlas) {}

    // Multiplies every length (positions, sizes, moves); angles and scale factors stay.
    void setScale(float scale) { scale_ = scale; }

    // Nothing when the file is missing or malformed; error() then names the file and the fault,
    // and the fault is logged.
    std::unique_ptr<SkeletonData> readFile(const AssetFiles& files, const std::string& path);
    std::unique_ptr<SkeletonData> read(const std::string& text, const std::string& path);

    const std::string& error() const { return error_; }

private:
    const Atlas* atlas_;
    float scale_ = 1;
    std::string error_;
};

} // namespace engine
