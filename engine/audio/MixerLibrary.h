#pragma once

#include <SDL_mixer.h>
#include <string>

// Every mixer function the audio player calls.
#define OSTREVAN_MIXER_FUNCTIONS(X)                                                                          \
    X(Mix_AllocateChannels)                                                                                  \
    X(Mix_CloseAudio)                                                                                        \
    X(Mix_FreeChunk)                                                                                         \
    X(Mix_FreeMusic)                                                                                         \
    X(Mix_HaltChannel)                                                                                       \
    X(Mix_HaltMusic)                                                                                         \
    X(Mix_Init)                                                                                              \
    X(Mix_LoadMUS)                                                                                           \
    X(Mix_LoadWAV)                                                                                           \
    X(Mix_OpenAudio)                                                                                         \
    X(Mix_Pause)                                                                                             \
    X(Mix_PauseMusic)                                                                                        \
    X(Mix_PlayChannel)                                                                                       \
    X(Mix_PlayMusic)                                                                                         \
    X(Mix_Playing)                                                                                           \
    X(Mix_PlayingMusic)                                                                                      \
    X(Mix_QuerySpec)                                                                                         \
    X(Mix_QuickLoad_RAW)                                                                                     \
    X(Mix_Quit)                                                                                              \
    X(Mix_Resume)                                                                                            \
    X(Mix_ResumeMusic)                                                                                       \
    X(Mix_SetPanning)                                                                                        \
    X(Mix_Volume)

namespace engine {

// SDL_mixer's functions, from its library opened when the sound device is first opened rather than
// linked: with the codec libraries it pulls in it is some 2.7 ms of every start's dynamic loading,
// and headless runs never play a sound. The web page links it. Each member has the name and type of
// the mixer function it points to.
struct MixerLibrary {
#define OSTREVAN_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    OSTREVAN_MIXER_FUNCTIONS(OSTREVAN_MIXER_MEMBER)
#undef OSTREVAN_MIXER_MEMBER

    // Empty when every function is there; otherwise why not (the members are then unusable).
    std::string error;

    // Loaded once per process, from any thread.
    static const MixerLibrary& shared();
};

} // namespace engine
