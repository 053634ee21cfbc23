#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerLibrary.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetFiles;

// The audio player on SDL_mixer: MP3 music and effects, decoded once and kept. Effect voices map onto
// mixer channels; a channel that has moved on to another voice is not stopped for the old one.
// Pitch is not supported by the mixer: effects always play at their recorded pitch.
class SdlAudioEngine : public AudioEngine {
public:
    // Opens the default sound device; throws std::runtime_error when there is none, or no mixer.
    explicit SdlAudioEngine(const AssetFiles& assets);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void preloadMusic(const std::string& path) override { music(path); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

    void preloadEffect(const std::string& path) override { chunk(path); }
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    int playSamples(std::shared_ptr<const SampledSound> sound, double fromSeconds, float gain) override;
    void stopEffect(int voice) override;
    void stopAllEffects() override;

    void pauseAll() override;
    void resumeAll() override;

private:
    struct MixerDeleter {
        void operator()(Mix_Music* music) const { MixerLibrary::shared().Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { MixerLibrary::shared().Mix_FreeChunk(chunk); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;
    using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;

    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    // The decoded sound of `path`, decoded on first use; a missing one is remembered and logged once.
    template <typename Sound, typename Load>
    Sound* loadOnce(std::map<std::string, std::unique_ptr<Sound, MixerDeleter>>& loaded,
                    const std::string& path, Load load);
    int freeChannel();
    // Starts `chunk` on a free channel as `voice`.
    void start(Mix_Chunk& chunk, int voice, bool loop, float pan, float gain);
    // Frees the converted samples of voices that have ended.
    void forgetEndedSamples();

    const MixerLibrary& mix_;
    const AssetFiles& assets_;
    std::map<std::string, MusicPtr> music_;  // empty pointer: missing
    std::map<std::string, ChunkPtr> chunks_; // empty pointer: missing
    std::vector<int> channelVoices_;         // the voice each channel plays or last played
    struct PlayingSamples {
        std::vector<Uint8> converted; // in the device's format; the chunk points into it
        ChunkPtr chunk;
    };
    std::map<int, PlayingSamples> samples_; // by voice
    int lastVoice_ = 0;
};

} // namespace engine
