#pragma once

#include "engine/audio/AudioEngine.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Plays nothing: the player of headless runs and of machines without a sound device. It keeps the
// state a player would have (music playing, looping voices, paused) and, for tests, can record every
// call, so they can check what the game would have played.
class SilentAudioEngine : public AudioEngine {
public:
    struct Call {
        enum class Kind {
            PlayMusic,
            StopMusic,
            PlayEffect,
            PlaySamples,
            StopEffect,
            PauseAll,
            ResumeAll
        } kind;
        std::string path; // empty for the stops and pauses
        bool loop = false;
        int voice = 0; // the voice started or stopped
        float pitch = 1, pan = 0, gain = 1;
        double seconds = 0; // samples: how long the sound is, and where it starts
        double fromSeconds = 0;
    };

    // Without recording (long headless runs) the list of calls stays empty.
    explicit SilentAudioEngine(bool recordCalls = true) : recording_(recordCalls) {}

    void preloadMusic(const std::string& path) override { preloaded_.insert(path); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }

    void preloadEffect(const std::string& path) override { preloaded_.insert(path); }
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    int playSamples(std::shared_ptr<const SampledSound> sound, double fromSeconds, float gain) override;
    void stopEffect(int voice) override;
    void stopAllEffects() override;

    void pauseAll() override;
    void resumeAll() override;

    const std::vector<Call>& calls() const { return calls_; }
    // The paths of the effects started, in order.
    std::vector<std::string> effectsPlayed() const;
    const std::string& currentMusic() const { return music_; }
    // Looping effects started and not stopped since.
    const std::set<int>& loopingVoices() const { return loopingVoices_; }
    bool isPaused() const { return paused_; }
    bool wasPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }
    void forgetCalls() { calls_.clear(); }

private:
    void record(Call call);

    bool recording_;
    std::vector<Call> calls_;
    std::set<std::string> preloaded_;
    std::set<int> loopingVoices_;
    std::string music_;
    bool musicPlaying_ = false;
    bool paused_ = false;
    int lastVoice_ = 0;
};

} // namespace engine
