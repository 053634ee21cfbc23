/*
 * Drives the audio engine through music, effects, decoded samples and missing files, and compares
 * the results with SDL_mixer's own channel counts. Each test builds its own engine after the
 * fixture has chosen the driver.
 */
#include "engine/audio/SdlAudioEngine.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// The mixer on SDL's dummy sound driver: everything but the speaker.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    // SDL reads this variable when audio is opened, so it must be set before an engine exists; the
    // 1 overwrites a value already in the environment.
    SdlAudioEngineTest() : assets_(OSTREVAN_TEST_FIXTURES) { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    AssetFiles assets_;
};

TEST_F(SdlAudioEngineTest, MusicPlaysStopsAndPlaysAgain) {
    SdlAudioEngine audio(assets_);
    audio.playMusic("Sounds/tone.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("Sounds/tone.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SdlAudioEngineTest, VoicesAreNewEachTimeAndStoppingOneLeavesTheOthers) {
    SdlAudioEngine audio(assets_);
    // Both effects loop, so neither can run out before the counts below are taken.
    const int first = audio.playEffect("Sounds/tone.mp3", true, 1, 0, 1);
    const int second = audio.playEffect("Sounds/tone.mp3", true, 1, -1, 0.5f);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // Channel -1 asks SDL_mixer for the number over all channels.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(first);
    audio.stopEffect(first); // already stopped: harmless
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.pauseAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioEngineTest, DecodedSamplesPlayFromWhereTheyAreAskedUntilStopped) {
    SdlAudioEngine audio(assets_);
    auto sound = std::make_shared<SampledSound>();
    sound->rate = 22050; // converted to the device's rate
    sound->channels = 1;
    sound->samples.assign(22050, 1000); // one second
    // Starts half a second into the one-second sound; 1.5 below lies beyond its end.
    const int voice = audio.playSamples(sound, 0.5, 1);
    EXPECT_GT(voice, 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(voice);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GT(audio.playSamples(sound, 1.5, 1), voice) << "past the end: a voice that plays nothing";
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioEngineTest, MoreVoicesThanChannelsStillPlay) {
    SdlAudioEngine audio(assets_);
    // Well above the 8 channels SDL_mixer starts with.
    for (int i = 0; i < 40; ++i) {
        audio.playEffect("Sounds/tone.mp3", true, 1, 0, 1);
    }
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(SdlAudioEngineTest, MissingSoundPlaysNothingAndIsLoggedOnce) {
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::setSink([&](LogLevel, const std::string& m) { warnings.push_back(m); });
    SdlAudioEngine audio(assets_);
    const int voice = audio.playEffect("Sounds/none.mp3", false, 1, 0, 1);
    audio.playEffect("Sounds/none.mp3", false, 1, 0, 1);
    audio.playMusic("Sounds/none-music.mp3", true);
    // Restored before the checks, because the sink refers to the local `warnings`.
    Log::setSink(previous);

    EXPECT_GT(voice, 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Three requests but two distinct files: the repeated effect adds no warning.
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace
