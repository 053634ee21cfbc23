#pragma once

#include "engine/ui/VideoFrame.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Decodes the video stream of one file with FFmpeg, frame after frame, each converted once to RGBA at
// the video's own size. A file that does not open, has no video stream, or gives no picture at all
// counts as failed; damaged packets in between are skipped, as players do.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The next frame in display order; nothing at the end or on a failure.
    std::optional<VideoFrame> next();
    bool failed() const { return !error_.empty(); }
    // Why it failed, for the log.
    const std::string& error() const { return error_; }
    int width() const;
    int height() const;

private:
    struct Codec;

    bool receiveFrame(VideoFrame& frame);
    void convert(VideoFrame& frame);
    void fail(const std::string& why, int code);

    std::unique_ptr<Codec> codec_;
    std::string error_;
    bool draining_ = false;
    bool ended_ = false;
    int framesDecoded_ = 0;
};

} // namespace engine
