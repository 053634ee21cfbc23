/*
 * Plays music and effects through SDL_mixer, handing out voice numbers that only go up and noting
 * in channelVoices_ which voice each mixer channel was last given. File sounds are loaded through
 * loadOnce() and kept until the player is destroyed, while converted soundtracks live in samples_
 * until their voice ends or is stopped. Both kinds of effect go through start(), which takes an
 * idle channel from freeChannel(). The mixer plays straight from these buffers, so channels are
 * halted before buffers are freed.
 */
#include "engine/audio/SdlAudioEngine.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int firstChannelCount = 32;

} // namespace

SdlAudioEngine::SdlAudioEngine(const AssetFiles& assets) : mix_(MixerLibrary::shared()), assets_(assets) {
    if (!mix_.error.empty()) {
        throw std::runtime_error("no sound: " + mix_.error);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("no sound: ") + SDL_GetError());
    }
    mix_.Mix_Init(MIX_INIT_MP3);
    // The destructor does not run when a constructor throws, so this failure path undoes the
    // earlier steps itself. The reason is copied first, because the shutdown calls could replace
    // the mixer's error text.
    if (mix_.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        mix_.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no sound device: " + reason);
    }
    // Sized by the number of channels the mixer reports. 0 means no voice, as voice numbers start
    // at 1.
    channelVoices_.assign(static_cast<std::size_t>(mix_.Mix_AllocateChannels(firstChannelCount)), 0);
    // The mixer marks a paused channel with the tick count, so a pause at tick 0 would not hold.
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
}

SdlAudioEngine::~SdlAudioEngine() {
    mix_.Mix_HaltChannel(-1);
    mix_.Mix_HaltMusic();
    // The sounds must be freed while the device is still open.
    chunks_.clear();
    samples_.clear();
    music_.clear();
    mix_.Mix_CloseAudio();
    mix_.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::playMusic(const std::string& path, bool loop) {
    // Halting comes before the lookup, so a missing file leaves silence rather than the previous
    // music.
    mix_.Mix_HaltMusic();
    if (Mix_Music* loaded = music(path)) {
        // For music the last argument counts plays, so 1 is once; Mix_PlayChannel in start()
        // counts repeats, so there 0 is once.
        mix_.Mix_PlayMusic(loaded, loop ? -1 : 1);
    }
}

void SdlAudioEngine::stopMusic() {
    mix_.Mix_HaltMusic();
}

bool SdlAudioEngine::isMusicPlaying() const {
    return mix_.Mix_PlayingMusic() != 0;
}

int SdlAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const int voice = ++lastVoice_;
    Mix_Chunk* loaded = chunk(path);
    if (!loaded) {
        return voice;
    }
    if (pitch != 1.0f) {
        Log::warningOnce("audio:pitch", "effects play at their recorded pitch; pitch changes are ignored");
    }
    start(*loaded, voice, loop, pan, gain);
    return voice;
}

int SdlAudioEngine::playSamples(std::shared_ptr<const SampledSound> sound, double fromSeconds, float gain) {
    const int voice = ++lastVoice_;
    forgetEndedSamples();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!sound || sound->channels <= 0 || mix_.Mix_QuerySpec(&rate, &format, &channels) == 0) {
        return voice;
    }
    const std::size_t frameSamples = static_cast<std::size_t>(sound->channels);
    // Positions are counted in frames so that a start never falls between the channels of one
    // frame. With stereo at 44100 and fromSeconds 1.5, firstFrame is 66150 and copying begins at
    // sample 132300. A start at or past the end plays nothing.
    const std::size_t firstFrame = static_cast<std::size_t>(std::max(0.0, fromSeconds) * sound->rate);
    if (firstFrame * frameSamples >= sound->samples.size()) {
        return voice;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->rate, format,
                          static_cast<Uint8>(channels), rate) < 0) {
        Log::warningOnce("audio:samples", std::string("cannot convert a soundtrack: ") + SDL_GetError());
        return voice;
    }
    const std::size_t bytes = (sound->samples.size() - firstFrame * frameSamples) * sizeof(std::int16_t);
    PlayingSamples playing;
    // SDL converts in place, and len_mult is how many times the source size the buffer may need on
    // the way. The result's real length is len_cvt, which can be smaller than the buffer.
    playing.converted.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(playing.converted.data(), sound->samples.data() + firstFrame * frameSamples, bytes);
    cvt.buf = playing.converted.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        return voice;
    }
    playing.chunk.reset(mix_.Mix_QuickLoad_RAW(playing.converted.data(), static_cast<Uint32>(cvt.len_cvt)));
    if (playing.chunk) {
        start(*playing.chunk, voice, false, 0, gain);
        // The chunk points into `converted` without owning it. Moving a vector hands over its heap
        // block, so the channel already playing keeps reading valid memory; a copy here would not
        // preserve that.
        samples_[voice] = std::move(playing);
    }
    return voice;
}

void SdlAudioEngine::start(Mix_Chunk& chunk, int voice, bool loop, float pan, float gain) {
    const int channel = freeChannel();
    mix_.Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Maps pan from −1..1 to a right share of 0..1, the left side getting the rest. Pan 0 gives
    // 127 on both sides, pan 1 gives 0 left and 254 right; the even maximum of 254 keeps the
    // centre exactly balanced.
    const float right = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f;
    mix_.Mix_SetPanning(channel, static_cast<Uint8>(std::lround((1.0f - right) * 254)),
                        static_cast<Uint8>(std::lround(right * 254)));
    // The voice is recorded only if the channel really started, so stopEffect() cannot halt a
    // channel for a sound that never played.
    if (mix_.Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) == channel) {
        channelVoices_[static_cast<std::size_t>(channel)] = voice;
    }
}

void SdlAudioEngine::forgetEndedSamples() {
    for (auto it = samples_.begin(); it != samples_.end();) {
        // A voice still plays only if a channel carries its number and is active. A channel reused
        // since then carries a newer number, so the old voice is not found and its samples go.
        const auto channel = std::find(channelVoices_.begin(), channelVoices_.end(), it->first);
        const bool playing = channel != channelVoices_.end() &&
                             mix_.Mix_Playing(static_cast<int>(channel - channelVoices_.begin())) != 0;
        it = playing ? std::next(it) : samples_.erase(it);
    }
}

void SdlAudioEngine::stopEffect(int voice) {
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    // Idle channels hold 0, so without the check voice 0 would match one of them.
    if (voice > 0 && found != channelVoices_.end()) {
        mix_.Mix_HaltChannel(static_cast<int>(found - channelVoices_.begin()));
        *found = 0;
    }
    samples_.erase(voice);
}

void SdlAudioEngine::stopAllEffects() {
    mix_.Mix_HaltChannel(-1);
    std::fill(channelVoices_.begin(), channelVoices_.end(), 0);
    samples_.clear();
}

void SdlAudioEngine::pauseAll() {
    mix_.Mix_Pause(-1);
    mix_.Mix_PauseMusic();
}

void SdlAudioEngine::resumeAll() {
    mix_.Mix_Resume(-1);
    mix_.Mix_ResumeMusic();
}

Mix_Music* SdlAudioEngine::music(const std::string& path) {
    return loadOnce(music_, path, [this](const char* file) { return mix_.Mix_LoadMUS(file); });
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& path) {
    return loadOnce(chunks_, path, [this](const char* file) { return mix_.Mix_LoadWAV(file); });
}

template <typename Sound, typename Load>
Sound* SdlAudioEngine::loadOnce(std::map<std::string, std::unique_ptr<Sound, MixerDeleter>>& loaded,
                                const std::string& path, Load load) {
    const auto known = loaded.find(path);
    if (known != loaded.end()) {
        return known->second.get();
    }
    const auto file = assets_.resolve(path);
    std::unique_ptr<Sound, MixerDeleter> sound(file ? load(file->c_str()) : nullptr);
    if (!sound) {
        Log::warningOnce("sound:" + path, "missing sound \"" + path + "\"" +
                                              (file ? std::string(": ") + Mix_GetError() : std::string()));
    }
    // A failed load is stored as an empty pointer too, so later calls for that path return null
    // from the map without another file lookup.
    return (loaded[path] = std::move(sound)).get();
}

int SdlAudioEngine::freeChannel() {
    for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
        // Paused channels still count as playing for the mixer, so a sound paused by pauseAll()
        // does not lose its channel to a new one.
        if (mix_.Mix_Playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    // Every channel is busy: double them, and take the first new one.
    const int first = static_cast<int>(channelVoices_.size());
    // With 32 busy channels this grows to 64 and returns channel 32.
    channelVoices_.resize(static_cast<std::size_t>(mix_.Mix_AllocateChannels(first * 2)), 0);
    return first;
}

} // namespace engine
