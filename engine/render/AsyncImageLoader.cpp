/*
 * Turns queued picture files into decoded pictures, on a worker thread or, on the web, on the
 * caller's thread. request() adds a job and wakes the worker, work() decodes one job at a time,
 * and takeFinished() empties the result list. One mutex guards the queue, the results and the busy
 * and stopping flags; wake_ signals new work or shutdown, and idle_ signals each finished job.
 */
#include "engine/render/AsyncImageLoader.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

} // namespace

// Jobs still queued are abandoned, but a decode in progress is finished before join() returns.
AsyncImageLoader::~AsyncImageLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void AsyncImageLoader::request(std::string key, std::filesystem::path file) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({std::move(key), std::move(file)});
        // Checked under the mutex, so the worker is started only once; it cannot touch the queue
        // until this block releases the lock.
        if (kThreads && !worker_.joinable()) {
            worker_ = std::thread([this] { work(); });
        }
    }
    wake_.notify_one();
}

std::vector<AsyncImageLoader::Decoded> AsyncImageLoader::takeFinished() {
    // Does nothing when there is a worker; without threads, this is where the decoding happens.
    decodeQueued();
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Decoded> result;
    result.swap(finished_);
    return result;
}

void AsyncImageLoader::waitUntilIdle() {
    decodeQueued();
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the worker removes a job before decoding it, so busy_ covers
    // the last one.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AsyncImageLoader::decodeQueued() {
    if (kThreads) {
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (Job& job : queue_) {
        DecodedPicture picture = job.file.empty() ? DecodedPicture{} : decodePicture(job.file, pixelFormat_);
        finished_.push_back({std::move(job.key), std::move(picture)});
    }
    queue_.clear();
}

void AsyncImageLoader::waitFor(const std::string& key) {
    decodeQueued();
    std::unique_lock<std::mutex> lock(mutex_);
    const auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (queued != queue_.end()) {
        // Moves the job to the front and keeps the others in order: A B C with C wanted becomes C
        // A B. Its result then also comes out ahead of A and B.
        std::rotate(queue_.begin(), queued, queued + 1);
    }
    // Waits for both the job in progress and any queued duplicates of the key. A key that was
    // never requested returns at once.
    idle_.wait(lock, [&] {
        return (!busy_ || busyKey_ != key) &&
               std::none_of(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    });
}

void AsyncImageLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Tested before the queue, so shutdown wins over remaining work.
        if (stopping_) {
            // SDL keeps per-thread data (its error text) that only its own threads free.
            SDL_TLSCleanup();
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        busyKey_ = job.key;
        // Decoding runs unlocked so that request() and takeFinished() are not held up by a slow
        // file; busy_ and busyKey_ stand for the job meanwhile.
        lock.unlock();
        DecodedPicture picture = job.file.empty() ? DecodedPicture{} : decodePicture(job.file, pixelFormat_);
        lock.lock();
        finished_.push_back({std::move(job.key), std::move(picture)});
        busy_ = false;
        idle_.notify_all(); // for waitFor, and waitUntilIdle once the queue is empty
    }
}

} // namespace engine
