/*
 * Keeps the one shared player in a function-local static that starts out silent, so `shared()` has
 * a player to return even before `install()` is called.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioEngine.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& sharedEngine() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>(false);
    return engine;
}

} // namespace

AudioEngine& AudioEngine::shared() {
    return *sharedEngine();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    // Assigning destroys the previous player, so references obtained earlier from `shared()` must
    // not be used afterwards.
    sharedEngine() = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>(false);
}

} // namespace engine
