/*
 * Turns play, stop and pause requests into state changes and, when recording is on, entries in a
 * call list. Both effect starters draw from one voice counter, so a number identifies a single
 * start whichever method made it. The tracked state changes with or without recording, whereas
 * effectsPlayed reads the list and finds nothing when it is off.
 */
#include "engine/audio/SilentAudioEngine.h"

namespace engine {

void SilentAudioEngine::playMusic(const std::string& path, bool loop) {
    record({Call::Kind::PlayMusic, path, loop});
    music_ = path;
    musicPlaying_ = true;
}

void SilentAudioEngine::stopMusic() {
    record({Call::Kind::StopMusic, {}});
    musicPlaying_ = false;
}

int SilentAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Incrementing first makes the first voice 1, which leaves 0 as the value in calls that
    // concern no voice.
    const int voice = ++lastVoice_;
    record({Call::Kind::PlayEffect, path, loop, voice, pitch, pan, gain});
    if (loop) {
        // A one-shot voice is not tracked, because nothing here would notice it ending.
        loopingVoices_.insert(voice);
    }
    return voice;
}

int SilentAudioEngine::playSamples(std::shared_ptr<const SampledSound> sound, double fromSeconds,
                                   float gain) {
    const int voice = ++lastVoice_;
    Call call{Call::Kind::PlaySamples, {}, false, voice, 1, 0, gain};
    call.seconds = sound ? sound->seconds() : 0;
    call.fromSeconds = fromSeconds;
    record(std::move(call));
    return voice;
}

void SilentAudioEngine::stopEffect(int voice) {
    record({Call::Kind::StopEffect, {}, false, voice});
    loopingVoices_.erase(voice);
}

void SilentAudioEngine::stopAllEffects() {
    // Walks a copy, since stopEffect erases from the set and would invalidate the iterator in use.
    // With voices 2 and 5 looping, it records two stops, 2 first.
    for (int voice : std::set<int>(loopingVoices_)) {
        stopEffect(voice);
    }
}

void SilentAudioEngine::pauseAll() {
    record({Call::Kind::PauseAll, {}});
    paused_ = true;
}

void SilentAudioEngine::resumeAll() {
    record({Call::Kind::ResumeAll, {}});
    paused_ = false;
}

void SilentAudioEngine::record(Call call) {
    if (recording_) {
        calls_.push_back(std::move(call));
    }
}

std::vector<std::string> SilentAudioEngine::effectsPlayed() const {
    std::vector<std::string> paths;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::PlayEffect) {
            paths.push_back(call.path);
        }
    }
    return paths;
}

} // namespace engine
