/*
 * Fills a table of mixer function pointers once, on the first shared() call, by expanding one
 * function list: the web build takes linked addresses, other builds look each name up in a library
 * opened at run time.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/base/RuntimeLibraries.h"

namespace engine {
namespace {

MixerLibrary load() {
    MixerLibrary mixer;
#ifdef __EMSCRIPTEN__
#define OSTREVAN_MIXER_LINK(name) mixer.name = &::name;
    OSTREVAN_MIXER_FUNCTIONS(OSTREVAN_MIXER_LINK)
#undef OSTREVAN_MIXER_LINK
#else
    RuntimeLibraries libraries("the sound libraries", {"libSDL2_mixer-2.0.so.0"});
#define OSTREVAN_MIXER_NEED(name) libraries.need(#name, mixer.name);
    OSTREVAN_MIXER_FUNCTIONS(OSTREVAN_MIXER_NEED)
#undef OSTREVAN_MIXER_NEED
    mixer.error = libraries.error();
#endif
    return mixer;
}

} // namespace

const MixerLibrary& MixerLibrary::shared() {
    static const MixerLibrary mixer = load();
    return mixer;
}

} // namespace engine
