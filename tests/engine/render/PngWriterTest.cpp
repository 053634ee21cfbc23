/*
 * Checks writePng from both sides: an RGBA picture written and loaded again must match byte for
 * byte, and another pixel format or a path that cannot be written must be refused with its own
 * error text.
 */
#include "engine/render/PngWriter.h"

#include "engine/render/SdlHandles.h"

#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

// The process ID keeps test programs running side by side out of each other's files.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("ostrevan-png-" + std::to_string(getpid()) + "-" + name);
}

TEST(PngWriter, EveryPixelReadsBackTheSameAlphaIncluded) {
    // Odd sizes and a pitch wider than the row, so no row is read from the wrong place.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(picture);
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w * 4; ++x) {
            // Wraps at 256, so alpha varies along with the colours, and rows differ: row 1 starts
            // at 31, row 2 at 62.
            row[x] = static_cast<Uint8>(x * 7 + y * 31);
        }
    }
    const auto file = scratch("round-trip.png");
    std::string error;
    ASSERT_TRUE(writePng(*picture, file, error)) << error;
    SurfacePtr loaded(IMG_Load(file.c_str()));
    // The pixels are in memory by now, and a failing ASSERT below would return before a later
    // removal.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The loader picks the pixel format itself; only in a common one can rows be compared as
    // bytes.
    SurfacePtr read(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(read->w, 37);
    ASSERT_EQ(read->h, 11);
    for (int y = 0; y < read->h; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                              static_cast<Uint8*>(picture->pixels) + y * picture->pitch, 37 * 4),
                  0)
            << "row " << y;
    }
}

TEST(PngWriter, OtherPixelFormatsAndUnwritableFilesAreRefused) {
    SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    std::string error;
    EXPECT_FALSE(writePng(*argb, scratch("argb.png"), error));
    EXPECT_EQ(error, "the pixels are not RGBA");
    // A refusal must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(scratch("argb.png")));

    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_FALSE(writePng(*rgba, scratch("no-such-folder") / "shot.png", error));
    EXPECT_EQ(error, "cannot write the file");
}

} // namespace
} // namespace engine
