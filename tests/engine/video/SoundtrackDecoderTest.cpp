/*
 * Decodes the sound of a whole file in one call and checks its format, length and loudness. The
 * result is empty on failure and also when the callback asks to stop.
 */
#include "engine/video/SoundtrackDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::filesystem::path fixtures = OSTREVAN_VIDEO_FIXTURES "/Videos";

TEST(SoundtrackDecoderTest, DecodesTheWholeSoundAsSixteenBitSamples) {
    const auto sound = SoundtrackDecoder::decode(fixtures / "red-then-blue.mp4", [] { return false; });
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 44100);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_NEAR(sound->seconds(), 2.0, 0.05);
    // Compares magnitudes, so a negative peak counts as well. The int parameters keep the absolute
    // value of -32768 in range.
    const auto loudest = std::max_element(sound->samples.begin(), sound->samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 1000) << "the tone is there";
}

TEST(SoundtrackDecoderTest, NothingForAFileWithoutSoundOrWhenStopped) {
    EXPECT_FALSE(SoundtrackDecoder::decode(fixtures / "corrupt.mp4", [] { return false; }));
    EXPECT_FALSE(SoundtrackDecoder::decode(fixtures / "none.mp4", [] { return false; }));
    // This file decodes in the test above, so the stop request alone explains the empty result.
    EXPECT_FALSE(SoundtrackDecoder::decode(fixtures / "red-then-blue.mp4", [] { return true; }));
}

} // namespace
