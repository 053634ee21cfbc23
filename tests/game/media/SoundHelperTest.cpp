/*
 * Drives the sound helper against an audio engine that records calls and plays nothing, then
 * checks which files were started, looped or stopped. The fixture installs that engine and keeps a
 * pointer to it, and the helper itself is built on first use, reading its music and sound switches
 * from temporary settings. Time moves only through runFrames, which matters for the lock that
 * spaces out hero shot sounds. Eighteen frames of 1/60 s make up the 0.3 s of that lock.
 */
#include "game/media/SoundHelper.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/core/TimerManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using engine::SilentAudioEngine;
using Call = SilentAudioEngine::Call;

namespace {

// Settings are declared before the helper, so they exist before it is built and are destroyed
// after it.
class SoundHelperTest : public ::testing::Test {
protected:
    SoundHelperTest() {
        auto silent = std::make_unique<SilentAudioEngine>();
        // The pointer is taken before the move, since install takes over ownership; it is valid
        // until the destructor installs nullptr.
        audio_ = silent.get();
        engine::AudioEngine::install(std::move(silent));
    }
    ~SoundHelperTest() override { engine::AudioEngine::install(nullptr); }

    // Built on demand so that a test can drop sound_ and get a new helper from the next call,
    // which then reads the saved switches as after a restart.
    SoundHelper& sound() {
        if (!sound_) {
            sound_ = std::make_unique<SoundHelper>();
        }
        return *sound_;
    }

    // Frames of 1/60 s as the game runs them: the scheduler, then the registry's removals.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Scheduler::main().update(1.0f / 60.0f);
            TimerManager::getInstance()->update(1.0f / 60.0f);
        }
    }

    // Lists the music files in the order they were started, checking on the way that each was
    // started as a loop. A request the helper ignored leaves no entry.
    std::vector<std::string> musicStarted() const {
        std::vector<std::string> paths;
        for (const Call& call : audio_->calls()) {
            if (call.kind == Call::Kind::PlayMusic) {
                EXPECT_TRUE(call.loop);
                paths.push_back(call.path);
            }
        }
        return paths;
    }

    engine::TemporarySettingsStore settings_;
    SilentAudioEngine* audio_ = nullptr;
    std::unique_ptr<SoundHelper> sound_;
};

TEST_F(SoundHelperTest, SwitchesDefaultToOnAndSurviveARestart) {
    EXPECT_TRUE(sound().isMusicOn());
    EXPECT_TRUE(sound().isSoundOn());
    EXPECT_TRUE(audio_->wasPreloaded("Sounds/ostr-menu.mp3"));
    EXPECT_TRUE(audio_->wasPreloaded("Sounds/ostr-battle.mp3"));
    // The change methods flip the switch and return the new state, so false here means it is now
    // off.
    EXPECT_FALSE(sound().changeMusicState());
    EXPECT_FALSE(sound().changeSoundState());

    // Reopening the settings and dropping the helper leaves nothing in memory to answer from; the
    // next sound() has to load what was stored.
    settings_.reopen();
    sound_.reset();
    EXPECT_FALSE(sound().isMusicOn());
    EXPECT_FALSE(sound().isSoundOn());
    // The default passed is true, so false can come only from a saved value.
    EXPECT_FALSE(settings_.store().getBool("music_state_preferences", true));
    EXPECT_FALSE(settings_.store().getBool("sound_state_preferences", true));
}

TEST_F(SoundHelperTest, MenuMusicKeepsPlayingBetweenMenusAndReplacesTheBattleMusic) {
    sound().playMenuSound();
    sound().playMenuSound(); // a second menu screen: the loop is not restarted
    sound().playBattleSound();
    sound().playMenuSound();
    // Four requests give three starts, because the repeated menu request changes nothing.
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"Sounds/ostr-menu.mp3", "Sounds/ostr-battle.mp3",
                                                        "Sounds/ostr-menu.mp3"}));
}

TEST_F(SoundHelperTest, WithMusicOffTheCurrentMusicIsRememberedAndStartsWhenTurnedOn) {
    sound().changeMusicState();
    sound().playMenuSound();
    sound().playBattleSound();
    EXPECT_TRUE(musicStarted().empty());

    EXPECT_TRUE(sound().changeMusicState());
    // The menu music asked for earlier is not started at all; only the latest request is
    // remembered while music is off.
    EXPECT_EQ(musicStarted(), std::vector<std::string>{"Sounds/ostr-battle.mp3"});
    EXPECT_EQ(audio_->currentMusic(), "Sounds/ostr-battle.mp3");
}

TEST_F(SoundHelperTest, SetMusicStateSilencesForAWhileOnlyWhenMusicIsOn) {
    sound().playBattleSound();
    sound().setMusicState(false);
    EXPECT_FALSE(audio_->isMusicPlaying());
    // Ending the temporary silence resumes the battle music without a new play request, and the
    // player's own switch was on throughout.
    sound().setMusicState(true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_TRUE(sound().isMusicOn());

    sound().changeMusicState();
    sound().setMusicState(true);
    EXPECT_FALSE(audio_->isMusicPlaying()) << "the player's switch wins";
}

TEST_F(SoundHelperTest, EffectFileNames) {
    sound().playClickSound();
    sound().playSound("ostr-win", false);
    sound().playCharacterSaSound("character-2");
    sound().playCharacterDeathSound("character-4");
    sound().playShotSound("Bazooka");
    // The same weapon name gives shot_rifle for character-2 but shot_rifle3 for character-1: the
    // file depends on the hero as well as the weapon.
    sound().playCharacterShotSound("character-2", "Rifle3");
    // Lets the 0.3 s lock set by the shot above run out; without it the next hero shot would be
    // silent. The plain playShotSound before it sets no such lock.
    runFrames(18);
    sound().playCharacterShotSound("character-1", "Rifle3");
    EXPECT_EQ(
        audio_->effectsPlayed(),
        (std::vector<std::string>{"Sounds/click.mp3", "Sounds/ostr-win.mp3", "Sounds/character-2_sa.mp3",
                                  "Sounds/character-4_death.mp3", "Sounds/shot_bazooka.mp3",
                                  "Sounds/shot_rifle.mp3", "Sounds/shot_rifle3.mp3"}));
    for (const Call& call : audio_->calls()) {
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1);
        EXPECT_EQ(call.pan, 0);
        EXPECT_EQ(call.gain, 1);
    }
}

TEST_F(SoundHelperTest, SoundOffPlaysNoEffectAndKeepsRunningOnes) {
    sound().playSound("enemy-3_walk", true);
    // Turning sound off blocks new effects but does not stop the walking loop already running, so
    // its owner still has to end it.
    sound().changeSoundState();
    sound().playClickSound();
    sound().playSound("ostr-lose", false);
    sound().playPulemetSound();
    sound().playCharacterShotSound("character-1", "Pistol");
    sound().playShotSound("Pistol");
    EXPECT_EQ(audio_->effectsPlayed(), std::vector<std::string>{"Sounds/enemy-3_walk.mp3"});
    EXPECT_EQ(audio_->loopingVoices().size(), 1u);
}

TEST_F(SoundHelperTest, EndSoundStopsTheLoopingVoicesOfANameInVoiceOrder) {
    sound().playSound("drill", true);
    sound().playSound("siren", true);
    sound().playSound("drill", true);
    sound().playSound("drill", false); // not looping: not remembered
    // A copy, since the engine's set shrinks as voices stop. A set iterates in ascending order, so
    // the entries are drill, siren, drill.
    const std::vector<int> voices(audio_->loopingVoices().begin(), audio_->loopingVoices().end());
    ASSERT_EQ(voices.size(), 3u);

    // One call stops one voice, the lowest numbered of that name. Two loops of the same name
    // therefore need two calls, and a further call or an unknown name does nothing.
    sound().endSound("drill");
    EXPECT_EQ(audio_->loopingVoices(), (std::set<int>{voices[1], voices[2]}));
    sound().endSound("drill");
    EXPECT_EQ(audio_->loopingVoices(), std::set<int>{voices[1]});
    sound().endSound("drill");
    sound().endSound("nothing");
    EXPECT_EQ(audio_->loopingVoices(), std::set<int>{voices[1]});
}

TEST_F(SoundHelperTest, MachineGunKeepsOneVoiceAndClearSoundMapStopsEverything) {
    sound().playPulemetSound();
    sound().playPulemetSound();
    EXPECT_EQ(audio_->loopingVoices().size(), 1u) << "the previous machine-gun voice is stopped first";
    sound().playSound("siren", true);
    // Starts the hero shot lock; a shot is not a loop, so the count stays at the machine gun and
    // the siren.
    sound().playCharacterShotSound("character-3", "Shotgun2");
    EXPECT_EQ(audio_->loopingVoices().size(), 2u);

    sound().clearSoundMap();
    EXPECT_TRUE(audio_->loopingVoices().empty());
    sound().endPulemetSound(); // nothing left to stop
    // No frame has passed since the last hero shot, so this one is heard only because
    // clearSoundMap released the lock.
    sound().playCharacterShotSound("character-3", "Shotgun2");
    EXPECT_EQ(audio_->effectsPlayed().back(), "Sounds/shot_shotgun.mp3") << "the lock was cleared";
}

TEST_F(SoundHelperTest, AtMostOneHeroShotSoundPerThreeTenthsOfASecond) {
    // Twenty shots by all four heroes within 17 frames of 1/60 s, some two in one frame.
    for (int shot = 0; shot < 20; ++shot) {
        sound().playCharacterShotSound("character-" + std::to_string(shot % 4 + 1), "Rifle3");
        // Shots 5, 11 and 17 are followed by no frame, so the 20 shots span 17 frames, about 0.283
        // s, just inside the lock. The heroes share one lock; with one each, four sounds would be
        // heard.
        if (shot % 6 != 5) {
            runFrames(1);
        }
    }
    EXPECT_EQ(audio_->effectsPlayed().size(), 1u);

    runFrames(1); // 0.3 s after the first shot
    sound().playCharacterShotSound("character-1", "Rifle3");
    EXPECT_EQ(audio_->effectsPlayed().size(), 2u);
}

TEST_F(SoundHelperTest, ShotLockEndsWhenItsTimerIsRemovedWithTheBattle) {
    sound().playCharacterShotSound("character-1", "Pistol");
    TimerManager::getInstance()->removeAllTimers();
    // Removals are carried out in the manager's update, so one frame is needed. At 1/60 s it is
    // far too short for the lock to expire by itself.
    runFrames(1);
    sound().playCharacterShotSound("character-1", "Pistol");
    EXPECT_EQ(audio_->effectsPlayed().size(), 2u);
}

TEST(SoundHelperSingletonTest, GetInstanceAlwaysAnswersTheSameObject) {
    // Building a helper reads the switches, so settings have to be in place before the first
    // getInstance.
    engine::TemporarySettingsStore settings;
    EXPECT_EQ(SoundHelper::getInstance(), SoundHelper::getInstance());
}

} // namespace
