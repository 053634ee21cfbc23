/*
 * Runs a text cache against real font files on a 64×64 offscreen target and compares its results
 * with the metrics that size labels. The tests cover agreement of sizes, reuse of a font already
 * read, empty or failing input, and the dropping of texts left unused over a run of frames.
 */
#include "engine/render/TextCache.h"

#include "engine/base/AssetFiles.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/engine/render/TestAssets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TextCacheTest : public ::testing::Test {
protected:
    TextCacheTest() : libraries_(true), target_(64, 64), texts_(target_.renderer(), assets_.files()) {}

    // Order matters: members are built top down and destroyed bottom up. The cache takes the
    // renderer from target_ and the files from assets_, so it comes last and goes first.
    MediaLibraries libraries_;
    TestAssets assets_;
    OffscreenTarget target_;
    TextCache texts_;
};

TEST_F(TextCacheTest, MeasuredSizeIsTheRasterisedSize) {
    const FontTextMetrics metrics(assets_.files()); // what the scene graph's labels are sized by
    for (const std::string text : {"Shop", "Магазин", "Level 12\nWave 3", "ё"}) {
        const Size measured = metrics.measure(text, TestAssets::fontPath, 30);
        const TextCache::Line line = texts_.text(text, TestAssets::fontPath, 30);
        ASSERT_NE(line.texture, nullptr) << text;
        EXPECT_EQ(measured, line.size) << text;
        EXPECT_GT(measured.width, 0) << text;
    }
    EXPECT_GT(texts_.measure("a\nb", TestAssets::fontPath, 30).height,
              texts_.measure("a", TestAssets::fontPath, 30).height * 1.5f);
}

// A text first drawn in a running scene at a size of its own (a count label over a small window)
// opens that size on the font read when the layouts were measured.
TEST_F(TextCacheTest, ANewSizeInAnotherCacheReadsNoFile) {
    const FontTextMetrics metrics(assets_.files());
    ASSERT_GT(metrics.measure("Shop", TestAssets::fontPath, 30).width, 0);
    // The count is taken after the metrics have read the font, so that read is not held against
    // texts_, which has not been used yet.
    const std::size_t lookups = AssetFiles::lookups();
    const TextCache::Line line = texts_.text("x3", TestAssets::fontPath, 13);
    EXPECT_NE(line.texture, nullptr);
    EXPECT_EQ(AssetFiles::lookups(), lookups) << AssetFiles::lastLookup();
}

TEST_F(TextCacheTest, EmptyTextAndMissingFontDrawNothing) {
    EXPECT_EQ(texts_.text("", TestAssets::fontPath, 30).texture, nullptr);
    EXPECT_EQ(texts_.text("Shop", "fonts/None.ttf", 30).texture, nullptr);
    EXPECT_EQ(texts_.measure("Shop", "fonts/None.ttf", 30), Size());
}

TEST_F(TextCacheTest, TextsUnusedForAWhileAreDropped) {
    SDL_Texture* kept = texts_.text("kept", TestAssets::fontPath, 20).texture;
    texts_.text("dropped", TestAssets::fontPath, 20);
    // With <= the loop ends framesKept + 1 frames, one more than an unused text survives; if
    // framesKept were 3, four frames would end. "kept" is asked for in every one of them,
    // "dropped" in none.
    for (std::int64_t frame = 0; frame <= TextCache::framesKept; ++frame) {
        EXPECT_EQ(texts_.text("kept", TestAssets::fontPath, 20).texture, kept)
            << "cached, not rasterised again";
        texts_.endFrame();
    }
    EXPECT_EQ(texts_.cachedTextCount(), 1u);
}

} // namespace
