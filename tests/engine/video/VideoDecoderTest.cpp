/*
 * Decodes files straight through VideoDecoder, without a thread or player, and checks the number,
 * times and colours of the frames. A loop over next() ends on an empty result, after which
 * failed() and error() tell an end from a failure.
 */
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::filesystem::path fixtures = OSTREVAN_VIDEO_FIXTURES "/Videos";

// The red channel, then blue, of the frame's centre pixel.
std::pair<int, int> centreRedAndBlue(const VideoFrame& frame) {
    // Four bytes a pixel, row by row: at 160 × 90 the centre is (45 × 160 + 80) × 4 = 29120, with
    // red there and blue two bytes on.
    const std::size_t at = (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
    return {frame.rgba[at], frame.rgba[at + 2]};
}

TEST(VideoDecoderTest, DecodesEveryFrameInOrderWithItsTimeAsRgba) {
    VideoDecoder decoder(fixtures / "red-then-blue.mp4");
    ASSERT_FALSE(decoder.failed()) << decoder.error();
    EXPECT_EQ(decoder.width(), 160);
    EXPECT_EQ(decoder.height(), 90);
    std::vector<VideoFrame> frames;
    while (auto frame = decoder.next()) {
        frames.push_back(std::move(*frame));
    }
    EXPECT_FALSE(decoder.failed()) << decoder.error();
    ASSERT_EQ(frames.size(), 20u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const VideoFrame& frame = frames[i];
        EXPECT_NEAR(frame.time, 0.1 * static_cast<double>(i), 1e-6);
        EXPECT_NEAR(frame.duration, 0.1, 1e-6);
        // Must abort on a wrong size, because the centre pixel is read by index next.
        ASSERT_EQ(frame.rgba.size(), 160u * 90u * 4u);
        const auto [red, blue] = centreRedAndBlue(frame);
        // Compares two truth values, so the first ten frames must be red and the later ones must
        // not be.
        EXPECT_EQ(i<10, red> 200 && blue < 40) << "frame " << i;
        EXPECT_EQ(i >= 10, blue > 200 && red < 40) << "frame " << i;
    }
    EXPECT_FALSE(decoder.next()) << "the end stays the end";
}

TEST(VideoDecoderTest, FilesThatGiveNoPictureFailWithAReason) {
    for (const char* name : {"none.mp4", "corrupt.mp4", "garbled.mp4"}) {
        VideoDecoder decoder(fixtures / name);
        // Called before failed(), as pictures that do not decode come to light only when one is
        // asked for.
        EXPECT_FALSE(decoder.next()) << name;
        EXPECT_TRUE(decoder.failed()) << name;
        EXPECT_FALSE(decoder.error().empty()) << name;
    }
}

} // namespace
