#pragma once

#include "engine/ui/VideoSource.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class AssetFiles;

// A video decoded on its own thread a few frames ahead, so that the frame loop only takes finished
// frames and waits, at the most, for the one frame being decoded. Its sound decodes whole on a
// second thread.
class DecodingVideoSource : public VideoSource {
public:
    // How many decoded frames wait for their time (each 3.7 MB at 1280 × 720).
    static constexpr std::size_t queuedFrames = 3;

    // An empty path is a missing file: the source fails at its first frame.
    explicit DecodingVideoSource(std::filesystem::path file, std::string name);
    ~DecodingVideoSource() override;

    std::optional<VideoFrame> nextFrame() override;
    bool failed() const override;
    std::shared_ptr<const SampledSound> soundtrack() const override;

    // Opens asset paths inside `assets` (which must outlive the opener).
    static VideoSource::Opener opener(const AssetFiles& assets);

private:
    void decode(const std::filesystem::path& file);
    void decodeSound(const std::filesystem::path& file);
    // No more frames will come; `error` is empty for the end of the video.
    void finish(std::string error);

    const std::string name_; // for the log
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> frames_;
    bool finished_ = false;
    bool stopping_ = false;
    std::string error_; // set with finished_ when the video failed
    bool reported_ = false;
    std::shared_ptr<const SampledSound> soundtrack_;
    // Last: they start once everything above exists.
    std::thread worker_;
    std::thread soundWorker_;
};

} // namespace engine
