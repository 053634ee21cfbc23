/*
 * Pulls frames from a decoding video source until it gives none, then asks failed() to tell a
 * regular end from a failure. The source decodes ahead on its own thread, so one test also drops
 * it halfway.
 */
#include "engine/video/DecodingVideoSource.h"

#include "engine/base/AssetFiles.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DecodingVideoSourceTest, HandsOverEveryFrameDecodedAheadThenEnds) {
    const AssetFiles assets(OSTREVAN_VIDEO_FIXTURES);
    const std::unique_ptr<VideoSource> source =
        DecodingVideoSource::opener(assets)("Videos/red-then-blue.mp4");
    int frames = 0;
    double lastTime = -1;
    while (auto frame = source->nextFrame()) {
        // Times must rise strictly; starting from -1 lets a first frame at 0 pass.
        EXPECT_GT(frame->time, lastTime);
        lastTime = frame->time;
        ++frames;
    }
    // Two seconds at 10 frames a second.
    EXPECT_EQ(frames, 20);
    EXPECT_FALSE(source->failed());
    EXPECT_FALSE(source->nextFrame());
}

TEST(DecodingVideoSourceTest, AMissingAssetFailsAndAStoppedOneLetsItsThreadGo) {
    const AssetFiles assets(OSTREVAN_VIDEO_FIXTURES);
    const auto open = DecodingVideoSource::opener(assets);
    const std::unique_ptr<VideoSource> missing = open("Videos/none.mp4");
    EXPECT_FALSE(missing->nextFrame());
    // Asked after nextFrame(), since an empty frame alone does not say why.
    EXPECT_TRUE(missing->failed());

    // Left with a full queue and frames still to decode: going away must not wait for the video.
    auto abandoned = open("Videos/red-then-blue.mp4");
    ASSERT_TRUE(abandoned->nextFrame());
    abandoned.reset();
}

} // namespace
