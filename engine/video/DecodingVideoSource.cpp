/*
 * Decodes a video on two workers, one for pictures and one for sound, while the player takes the
 * results. `mutex_` guards the frame queue, the flags, the error and the soundtrack, and
 * `changed_` signals new frames, free room, the end and stopping. The queue is bounded, so
 * decoding waits for the player.
 */
#include "engine/video/DecodingVideoSource.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/video/SoundtrackDecoder.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// Members are initialised in declaration order: `worker_` must come before `soundWorker_`, which
// moves the path away, and after everything the workers use.
DecodingVideoSource::DecodingVideoSource(std::filesystem::path file, std::string name)
    : name_(std::move(name)), worker_([this, file] { decode(file); }),
      soundWorker_([this, file = std::move(file)] { decodeSound(file); }) {}

DecodingVideoSource::~DecodingVideoSource() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a worker about to wait cannot miss it.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
    soundWorker_.join();
}

std::optional<VideoFrame> DecodingVideoSource::nextFrame() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Frames still queued are handed out after decoding has finished; only an empty queue ends the
    // video.
    changed_.wait(lock, [this] { return !frames_.empty() || finished_; });
    if (frames_.empty()) {
        if (!error_.empty() && !reported_) {
            reported_ = true;
            Log::warning("video \"" + name_ + "\" does not play: " + error_);
        }
        return std::nullopt;
    }
    VideoFrame frame = std::move(frames_.front());
    frames_.pop_front();
    lock.unlock();
    changed_.notify_all(); // room for the next one
    return frame;
}

bool DecodingVideoSource::failed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // May already be true while good frames are queued, so ask after `nextFrame` returns nothing.
    return !error_.empty();
}

std::shared_ptr<const SampledSound> DecodingVideoSource::soundtrack() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return soundtrack_;
}

void DecodingVideoSource::decodeSound(const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    auto sound = SoundtrackDecoder::decode(file, [this] {
        const std::lock_guard<std::mutex> lock(mutex_);
        return stopping_;
    });
    if (sound) {
        // Decoding ran without the lock; it is held only to publish the result.
        const std::lock_guard<std::mutex> lock(mutex_);
        soundtrack_ = std::make_shared<const SampledSound>(std::move(*sound));
    }
}

void DecodingVideoSource::decode(const std::filesystem::path& file) {
    if (file.empty()) {
        finish("missing file");
        return;
    }
    VideoDecoder decoder(file);
    for (;;) {
        std::optional<VideoFrame> frame = decoder.next();
        if (!frame) {
            // An empty error means the video simply ended.
            finish(decoder.error());
            return;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return frames_.size() < queuedFrames || stopping_; });
        if (stopping_) {
            return;
        }
        frames_.push_back(std::move(*frame));
        lock.unlock();
        changed_.notify_all();
    }
}

void DecodingVideoSource::finish(std::string error) {
    {
        // Both values change under one lock, so a reader that sees the end also sees its error.
        const std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        error_ = std::move(error);
    }
    changed_.notify_all();
}

VideoSource::Opener DecodingVideoSource::opener(const AssetFiles& assets) {
    // Holds `assets` by reference, so it must outlive the opener. An unresolved path becomes empty
    // and fails as a missing file.
    return [&assets](const std::string& assetPath) -> std::unique_ptr<VideoSource> {
        return std::make_unique<DecodingVideoSource>(
            assets.resolve(assetPath).value_or(std::filesystem::path()), assetPath);
    };
}

} // namespace engine
