#include "engine/video/FfmpegLibrary.h"

#include <dlfcn.h>
#include <iterator>
#include <optional>

namespace engine {
namespace {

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

struct Loaded {
    std::optional<FfmpegLibrary> functions;
    std::string error;
};

// The function `name` from whichever of the libraries has it.
template <class Function>
bool find(void* const (&handles)[std::size(libraryNames)], const char* name, Function& function) {
    for (void* handle : handles) {
        if (void* found = dlsym(handle, name)) {
            function = reinterpret_cast<Function>(found);
            return true;
        }
    }
    return false;
}

Loaded load() {
    Loaded loaded;
    void* handles[std::size(libraryNames)] = {};
    for (std::size_t i = 0; i < std::size(libraryNames); ++i) {
        // Kept loaded for the rest of the process.
        handles[i] = dlopen(libraryNames[i], RTLD_NOW | RTLD_LOCAL);
        if (handles[i] == nullptr) {
            loaded.error = std::string("cannot load the video libraries: ") + dlerror();
            return loaded;
        }
    }
    FfmpegLibrary f{};
    const char* missing = nullptr;
    const auto need = [&](const char* name, auto& function) {
        if (missing == nullptr && !find(handles, name, function)) {
            missing = name;
        }
    };
    need("av_dict_free", f.av_dict_free);
    need("av_dict_set", f.av_dict_set);
    need("av_find_best_stream", f.av_find_best_stream);
    need("av_frame_alloc", f.av_frame_alloc);
    need("av_frame_free", f.av_frame_free);
    need("av_frame_unref", f.av_frame_unref);
    need("av_guess_frame_rate", f.av_guess_frame_rate);
    need("av_packet_alloc", f.av_packet_alloc);
    need("av_packet_free", f.av_packet_free);
    need("av_packet_unref", f.av_packet_unref);
    need("av_read_frame", f.av_read_frame);
    need("av_strerror", f.av_strerror);
    need("avcodec_alloc_context3", f.avcodec_alloc_context3);
    need("avcodec_free_context", f.avcodec_free_context);
    need("avcodec_open2", f.avcodec_open2);
    need("avcodec_parameters_to_context", f.avcodec_parameters_to_context);
    need("avcodec_receive_frame", f.avcodec_receive_frame);
    need("avcodec_send_packet", f.avcodec_send_packet);
    need("avformat_close_input", f.avformat_close_input);
    need("avformat_find_stream_info", f.avformat_find_stream_info);
    need("avformat_open_input", f.avformat_open_input);
    need("sws_freeContext", f.sws_freeContext);
    need("sws_getCachedContext", f.sws_getCachedContext);
    need("sws_scale", f.sws_scale);
    if (missing != nullptr) {
        loaded.error = std::string("the video libraries have no ") + missing;
        return loaded;
    }
    loaded.functions = f;
    return loaded;
}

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
