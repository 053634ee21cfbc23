#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AssetFiles;
class Atlas;
class DrawList;
class SkeletonData;
} // namespace engine

// Poses skeletons of the cast and lays them out in a draw list, for pictures drawn headless with
// the engine's renderer (the contact sheet, previews of one skeleton).
class SkeletonPreview {
public:
    explicit SkeletonPreview(const engine::AssetFiles& assets);
    ~SkeletonPreview();

    // Adds the skeleton at `path` (e.g. "Interface/Enemies/enemy-3/skeleton") posed `at` (0 to 1) of
    // the way through `animation` (the setup pose when empty). With `scale` 0 the figure is fitted
    // into `cell`; otherwise it is drawn at that scale standing on the middle of the cell's bottom
    // edge. False, adding nothing, when the skeleton cannot be read or lacks the animation.
    bool add(engine::DrawList& list, const std::string& path, const std::string& animation, float at,
             const engine::Rect& cell, float scale = 0);

    // Draws `list` on a width × height picture (design points are pixels) and writes it as PNG.
    bool save(const engine::DrawList& list, int width, int height, const std::string& file) const;

private:
    const engine::SkeletonData* data(const std::string& path);

    const engine::AssetFiles& assets_;
    std::map<std::string, std::unique_ptr<engine::Atlas>> atlases_;
    std::map<std::string, std::unique_ptr<engine::SkeletonData>> skeletons_;
};
