/*
 * Builds a temporary asset folder of copied fonts and generated PNGs, and supplies the helpers
 * that place quads in render tests. The constructor makes a randomly named folder and fills in the
 * fonts before the file lookup receives it; the destructor removes the whole tree. A matrix from
 * placeRect is meant to be passed to addQuad, which draws the unit square through it.
 */
#include "tests/engine/render/TestAssets.h"

#include "engine/render/SdlHandles.h"

#include <SDL_image.h>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

std::filesystem::path freshFolder() {
    std::random_device seed;
    const auto folder =
        std::filesystem::temp_directory_path() / ("ostrevan-render-" + std::to_string(seed()));
    std::filesystem::create_directories(folder / "fonts");
    return folder;
}

// Hands the root back so that it can run inside the member initialiser. A missing font makes
// copy_file throw, so the fixture fails at once.
std::filesystem::path prepared(const std::filesystem::path& root) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::filesystem::copy_file(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name,
                                   root / "fonts" / name);
    }
    return root;
}

} // namespace

TestAssets::TestAssets() : root_(prepared(freshFolder())), files_(root_) {}

TestAssets::~TestAssets() {
    // With an error code, remove_all reports failures without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TestAssets::writeSplitPicture(const std::string& path, int width, int height, engine::Color4B left,
                                   engine::Color4B right) {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const auto fill = [&](int x, int w, engine::Color4B c) {
        const SDL_Rect area{x, 0, w, height};
        SDL_FillRect(surface.get(), &area, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    };
    fill(0, width / 2, left);
    // The right part takes the remainder, so a width of 65 gives 32 and 33 and leaves no unfilled
    // column.
    fill(width / 2, width - width / 2, right);
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void addQuad(engine::DrawList& list, const std::string& texture, const engine::AffineTransform& transform,
             engine::Color4B color, engine::BlendMode blend) {
    list.addQuad(texture, blend, transform, {0, 0, 1, 1}, {0, 0, 1, 1}, color);
}

engine::AffineTransform placeRect(const engine::Rect& rect, bool mirrored, float degrees) {
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    const float cos = std::cos(radians), sin = std::sin(radians);
    const engine::Vec2 centre{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    const engine::AffineTransform rotate{cos, sin, -sin, cos, centre.x, centre.y};
    const float sx = mirrored ? -rect.size.width : rect.size.width;
    // Unit square → centred rectangle (mirrored about its vertical axis), then turned and moved.
    const engine::AffineTransform shape{sx, 0, 0, rect.size.height, -sx / 2, -rect.size.height / 2};
    // The right-hand transform applies first; swapped, the turn would not be about the rectangle's
    // centre.
    return rotate * shape;
}
