/*
 * Plays a video through the page's script and hands its current picture to the video widget as
 * frames. The constructor opens the file and notes the time, nextFrame() asks the page for the
 * state and copies the pixels, and the destructor closes the handle. Handle 0 means nothing was
 * opened, and is treated like a failed video.
 */
#include "engine/platform/web/BrowserVideoSource.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <emscripten.h>

// Defined by the page's script library (browser-page.js).
extern "C" {
int ostrevan_video_open(const char* file);
// 0 playing, 1 ended, 2 failed; while playing, the picture's size.
int ostrevan_video_state(int video, int* width, int* height);
void ostrevan_video_picture(int video, std::uint8_t* rgba);
void ostrevan_video_close(int video);
}

namespace engine {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;

} // namespace

// An empty path never reaches the page; the handle stays 0 and nextFrame() reports the failure.
BrowserVideoSource::BrowserVideoSource(const std::filesystem::path& file, std::string name)
    : name_(std::move(name)), video_(file.empty() ? 0 : ostrevan_video_open(file.c_str())),
      openedAt_(emscripten_get_now()) {}

BrowserVideoSource::~BrowserVideoSource() {
    if (video_) {
        ostrevan_video_close(video_);
    }
}

std::optional<VideoFrame> BrowserVideoSource::nextFrame() {
    int width = 0, height = 0;
    const int state = video_ ? ostrevan_video_state(video_, &width, &height) : 2;
    if (state != 0) {
        // Both an ended and a failed video return no frame; failed_ tells them apart. It also
        // limits the warning to one, however often the widget asks again.
        if (state == 2 && !failed_) {
            failed_ = true;
            Log::warning("the browser cannot play the video " + name_);
        }
        return std::nullopt;
    }
    VideoFrame frame;
    // Elapsed milliseconds become seconds, plus one frame: opened at 5000 and asked at 5500 gives
    // 0.5 + 1/60, about 0.517.
    frame.time = (emscripten_get_now() - openedAt_) / 1000.0 + frameSeconds;
    frame.duration = frameSeconds;
    frame.width = width;
    frame.height = height;
    // Four bytes per pixel, so 640 by 360 needs 921,600. The buffer must have its full size before
    // the page writes into it; widening before the multiplication avoids int overflow.
    frame.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    ostrevan_video_picture(video_, frame.rgba.data());
    return frame;
}

VideoSource::Opener BrowserVideoSource::opener(const AssetFiles& assets) {
    return [&assets](const std::string& assetPath) -> std::unique_ptr<VideoSource> {
        const auto file = assets.resolve(assetPath);
        // A path that does not resolve still yields a source, not null, so the failure shows up
        // through failed() and the log.
        return std::make_unique<BrowserVideoSource>(file.value_or(std::filesystem::path()), assetPath);
    };
}

} // namespace engine
