/*
 * Checks how the process-wide player is chosen: handed over as a future through installWhenReady,
 * or set directly through install. The tests share that static slot, so the fixture empties it
 * after each of them.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioEngine.h"

#include <future>
#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    ~AudioEngineTest() override { AudioEngine::install(nullptr); }
};

TEST_F(AudioEngineTest, APlayerStillOpeningIsWaitedForByTheFirstSoundOnly) {
    std::promise<std::unique_ptr<AudioEngine>> opening;
    auto player = std::make_unique<SilentAudioEngine>();
    SilentAudioEngine* opened = player.get();
    AudioEngine::installWhenReady(opening.get_future());
    EXPECT_EQ(AudioEngine::sharedIfOpen(), nullptr) << "pausing need not wait: nothing plays yet";

    // This one thread both opens the player and asks for it, so the promise must be kept before
    // shared(): waiting there on an unset future would never end.
    opening.set_value(std::move(player));
    EXPECT_EQ(AudioEngine::sharedIfOpen(), opened);
    AudioEngine::shared().playMusic("Sounds/menu.mp3", true);
    ASSERT_EQ(opened->calls().size(), 1u);
    EXPECT_EQ(opened->calls()[0].kind, SilentAudioEngine::Call::Kind::PlayMusic);
}

TEST_F(AudioEngineTest, ADeviceThatDoesNotOpenLeavesTheSilentPlayerAndInstallDropsOneOpening) {
    std::promise<std::unique_ptr<AudioEngine>> failing;
    // A null pointer stands for a device that failed to open.
    failing.set_value(nullptr);
    AudioEngine::installWhenReady(failing.get_future());
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(&AudioEngine::shared()), nullptr);

    std::promise<std::unique_ptr<AudioEngine>> late;
    late.set_value(std::make_unique<SilentAudioEngine>());
    AudioEngine::installWhenReady(late.get_future());
    auto chosen = std::make_unique<SilentAudioEngine>();
    SilentAudioEngine* installed = chosen.get();
    AudioEngine::install(std::move(chosen));
    EXPECT_EQ(&AudioEngine::shared(), installed);
}

} // namespace
} // namespace engine
