#pragma once

#include "engine/render/PictureDecoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes picture files on a few worker threads, into the pixel format their textures will have, so
// that a large picture (a background) does not wait behind the small ones asked for before it. Only
// decoding happens there: the main thread takes the decoded surfaces and makes textures of them,
// since SDL renderers are single-threaded. The web page has no threads: there the queue is decoded
// on the main thread when the results are taken.
class AsyncImageLoader {
public:
    struct Decoded {
        std::string key;
        DecodedPicture picture;
    };

    explicit AsyncImageLoader(Uint32 pixelFormat) : pixelFormat_(pixelFormat) {}
    ~AsyncImageLoader();
    AsyncImageLoader(const AsyncImageLoader&) = delete;
    AsyncImageLoader& operator=(const AsyncImageLoader&) = delete;

    // Queues `file` for decoding, ahead of the smaller files still waiting (a background asked for after
    // a bar's pictures is not decoded after them); the result comes back under `key`.
    void request(std::string key, std::filesystem::path file);
    // The results decoded so far, in the order they were finished.
    std::vector<Decoded> takeFinished();
    // The format of the pictures decoded from now on.
    void setPixelFormat(Uint32 pixelFormat);
    // Blocks until every queued file has been decoded.
    void waitUntilIdle();
    // Blocks until `key` has been decoded (taken or not), decoding it next if it still waits its turn.
    void waitFor(const std::string& key);

private:
    struct Job {
        std::string key;
        std::filesystem::path file;
        std::uintmax_t bytes; // the larger files wait less, so that the last one decoded ends soonest
    };

    void work();
    // Without threads: decodes what is queued, on the caller's thread.
    void decodeQueued();

    Uint32 pixelFormat_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Decoded> finished_;
    std::vector<std::string> busyKeys_; // being decoded
    int idleWorkers_ = 0;
    bool stopping_ = false;
    // Started as requests find every worker busy, up to a few; last member so the rest outlives them.
    std::vector<std::thread> workers_;
};

} // namespace engine
