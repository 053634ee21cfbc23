/*
 * Finds FFmpeg's functions in its shared libraries at run time and keeps the result for the whole
 * process. The first call to shared or loadError does the loading; later calls from either read
 * the same stored outcome, a failure included, so nothing is tried twice.
 */
#include "engine/video/FfmpegLibrary.h"

#include "engine/base/RuntimeLibraries.h"

#include <iterator>
#include <optional>

namespace engine {
namespace {

// AV_STRINGIFY expands its argument before quoting it, so a version macro becomes its number: with
// a major version of 59, "avutil" gives "libavutil.so.59".
#define OSTREVAN_SONAME(library, major) "lib" library ".so." AV_STRINGIFY(major)

// The libraries the headers were built with, by their versioned names (the ones a player's system
// has without the development files).
constexpr const char* libraryNames[] = {
    OSTREVAN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    OSTREVAN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    OSTREVAN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    OSTREVAN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
};

#undef OSTREVAN_SONAME

// Either functions is set and error is empty, or functions is empty and error holds the reason.
struct Loaded {
    std::optional<FfmpegLibrary> functions;
    std::string error;
};

// Each name must match the member it fills, because the member's type comes from the FFmpeg
// function of that name.
Loaded load() {
    RuntimeLibraries libraries("the video libraries", {std::begin(libraryNames), std::end(libraryNames)});
    FfmpegLibrary f{};
    libraries.need("av_dict_free", f.av_dict_free);
    libraries.need("av_dict_set", f.av_dict_set);
    libraries.need("av_find_best_stream", f.av_find_best_stream);
    libraries.need("av_frame_alloc", f.av_frame_alloc);
    libraries.need("av_frame_free", f.av_frame_free);
    libraries.need("av_frame_unref", f.av_frame_unref);
    libraries.need("av_guess_frame_rate", f.av_guess_frame_rate);
    libraries.need("av_packet_alloc", f.av_packet_alloc);
    libraries.need("av_packet_free", f.av_packet_free);
    libraries.need("av_packet_unref", f.av_packet_unref);
    libraries.need("av_read_frame", f.av_read_frame);
    libraries.need("av_strerror", f.av_strerror);
    libraries.need("avcodec_alloc_context3", f.avcodec_alloc_context3);
    libraries.need("avcodec_free_context", f.avcodec_free_context);
    libraries.need("avcodec_open2", f.avcodec_open2);
    libraries.need("avcodec_parameters_to_context", f.avcodec_parameters_to_context);
    libraries.need("avcodec_receive_frame", f.avcodec_receive_frame);
    libraries.need("avcodec_send_packet", f.avcodec_send_packet);
    libraries.need("avformat_close_input", f.avformat_close_input);
    libraries.need("avformat_find_stream_info", f.avformat_find_stream_info);
    libraries.need("avformat_open_input", f.avformat_open_input);
    libraries.need("sws_freeContext", f.sws_freeContext);
    libraries.need("sws_getCachedContext", f.sws_getCachedContext);
    libraries.need("sws_scale", f.sws_scale);
    Loaded loaded;
    loaded.error = libraries.error();
    // All or nothing: one error withholds the whole table, so callers need not check single
    // pointers.
    if (loaded.error.empty()) {
        loaded.functions = f;
    }
    return loaded;
}

// The language runs a function's static initialiser once, and other threads arriving meanwhile
// wait for it to finish.
const Loaded& loadedOnce() {
    static const Loaded loaded = load();
    return loaded;
}

} // namespace

const FfmpegLibrary* FfmpegLibrary::shared() {
    const Loaded& loaded = loadedOnce();
    return loaded.functions ? &*loaded.functions : nullptr;
}

const std::string& FfmpegLibrary::loadError() {
    return loadedOnce().error;
}

} // namespace engine
