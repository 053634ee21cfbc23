#pragma once

#include "engine/audio/SampledSound.h"
#include "engine/ui/VideoFrame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The frames of one video in order, for the video widget; the decoding behind it is not the
// widget's business. The shell installs the decoder; until then every video fails to open.
class VideoSource {
public:
    using Opener = std::function<std::unique_ptr<VideoSource>(const std::string& assetPath)>;

    virtual ~VideoSource() = default;

    // The next frame, waiting for it when it is not decoded yet; nothing once the video has ended or
    // has failed (`failed` tells which).
    virtual std::optional<VideoFrame> nextFrame() = 0;
    virtual bool failed() const = 0;
    // The video's sound, once it is decoded (beside the pictures, so it may come a little later);
    // empty until then, and for a video without sound.
    virtual std::shared_ptr<const SampledSound> soundtrack() const { return nullptr; }

    // A source for the asset `assetPath` (e.g. "Videos/1.mp4"); a file that is missing or does not
    // decode gives a source that fails at its first frame.
    static std::unique_ptr<VideoSource> open(const std::string& assetPath);
    // An empty opener brings back the default, which opens nothing.
    static void install(Opener opener);
};

} // namespace engine
