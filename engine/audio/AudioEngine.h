#pragma once

#include "engine/audio/SampledSound.h"

#include <future>
#include <memory>
#include <string>

namespace engine {

// The game's audio player: one looping background-music channel and any number of effect voices.
// Paths are asset paths ("Sounds/click.mp3"). A sound file that is missing plays nothing; the voice
// number is still handed out, so callers keep their bookkeeping whether or not the file exists.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The player the game uses: silent until the shell installs a real one. Main thread only.
    static AudioEngine& shared();
    // Installs `engine` as the shared player; an empty pointer goes back to a silent one. A player
    // still opening (installWhenReady) is waited for and dropped.
    static void install(std::unique_ptr<AudioEngine> engine);
    // Installs the player `opening` gives, once it is first needed: shared() waits for it then.
    // Opening a sound device can take a tenth of a second, which the window need not wait for.
    // An empty result keeps the silent player.
    static void installWhenReady(std::future<std::unique_ptr<AudioEngine>> opening);
    // The shared player without waiting: nothing while one is still opening (nothing plays then).
    static AudioEngine* sharedIfOpen();

    virtual void preloadMusic(const std::string& path) = 0;
    // Replaces the current music.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // Stops the music and keeps it loaded.
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Starts an effect; returns its voice, a number above zero that is never reused.
    // Pitch 1 is the recorded pitch; pan runs from −1 (left) to 1 (right); gain from 0 to 1.
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    // Starts decoded sound (a video's soundtrack) `fromSeconds` into it, once, on an effect voice of its
    // own; the player keeps `sound` while the voice plays.
    virtual int playSamples(std::shared_ptr<const SampledSound> sound, double fromSeconds, float gain) = 0;
    // Stopping a voice that has ended already does nothing.
    virtual void stopEffect(int voice) = 0;
    virtual void stopAllEffects() = 0;

    // The application going to the background and coming back.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

} // namespace engine
