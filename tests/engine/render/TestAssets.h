#pragma once

#include "engine/base/AssetFiles.h"
#include "engine/base/Geometry.h"
#include "engine/render/SurfacePixel.h"
#include "engine/scene/DrawList.h"

#include <filesystem>
#include <string>

// A throw-away asset root for render tests: generated pictures and the system's DejaVu fonts
// copied in (the asset root does not follow links out of itself).
class TestAssets {
public:
    TestAssets();
    ~TestAssets();
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    const engine::AssetFiles& files() const { return files_; }
    const std::filesystem::path& root() const { return root_; }

    // A PNG of `width` × `height`: the left half `left`, the right half `right`.
    void writeSplitPicture(const std::string& path, int width, int height, engine::Color4B left,
                           engine::Color4B right);

    static constexpr const char* fontPath = "fonts/DejaVuSans.ttf";

private:
    std::filesystem::path root_;
    engine::AssetFiles files_;
};

// Appends the whole picture on the unit square (0, 0)–(1, 1), placed by `transform`.
void addQuad(engine::DrawList& list, const std::string& texture, const engine::AffineTransform& transform,
             engine::Color4B color, engine::BlendMode blend = engine::BlendMode::Alpha);

// Places the unit square on `rect`, optionally mirrored left to right and turned by `degrees`
// anticlockwise about the rectangle's centre.
engine::AffineTransform placeRect(const engine::Rect& rect, bool mirrored = false, float degrees = 0);
