#include "engine/ui/VideoSource.h"

namespace engine {
namespace {

// What plays when no decoder is installed: a video that fails at once.
class UnopenedVideo : public VideoSource {
public:
    std::optional<VideoFrame> nextFrame() override { return std::nullopt; }
    bool failed() const override { return true; }
};

VideoSource::Opener& installed() {
    static VideoSource::Opener opener;
    return opener;
}

} // namespace

std::unique_ptr<VideoSource> VideoSource::open(const std::string& assetPath) {
    std::unique_ptr<VideoSource> source = installed() ? installed()(assetPath) : nullptr;
    return source ? std::move(source) : std::make_unique<UnopenedVideo>();
}

void VideoSource::install(Opener opener) {
    installed() = std::move(opener);
}

} // namespace engine
