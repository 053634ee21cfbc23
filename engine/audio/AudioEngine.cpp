/*
 * Keeps one process-wide audio player, silent at first, together with the future of a player that
 * may still be opening. shared() waits for that future and swaps its player in, install() waits
 * and drops the result, and sharedIfOpen() only polls.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioEngine.h"

#include <chrono>

namespace engine {
namespace {

struct Installed {
    std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>(false);
    std::future<std::unique_ptr<AudioEngine>> opening;
};

Installed& installed() {
    static Installed instance;
    return instance;
}

} // namespace

AudioEngine& AudioEngine::shared() {
    Installed& s = installed();
    // get() empties the future, so valid() is false afterwards and the result is taken once.
    if (s.opening.valid()) {
        if (std::unique_ptr<AudioEngine> opened = s.opening.get()) {
            s.engine = std::move(opened);
        }
    }
    return *s.engine;
}

AudioEngine* AudioEngine::sharedIfOpen() {
    const Installed& s = installed();
    // A zero wait polls without blocking.
    const bool opening =
        s.opening.valid() && s.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return opening ? nullptr : &shared();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    Installed& s = installed();
    if (s.opening.valid()) {
        s.opening.get();
    }
    s.engine = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>(false);
}

void AudioEngine::installWhenReady(std::future<std::unique_ptr<AudioEngine>> opening) {
    shared(); // one opened before it is installed first
    installed().opening = std::move(opening);
}

} // namespace engine
