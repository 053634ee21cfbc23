/*
 * Decodes picture files away from the main thread: request() queues a job, a worker decodes it,
 * and takeFinished() hands over whatever is ready. One mutex guards the queue, the keys being
 * decoded, the results and the pixel format, and is released while a worker decodes. Where threads
 * are not available, the jobs are decoded inside the calls that collect or wait for them.
 */
#include "engine/render/AsyncImageLoader.h"

#include "engine/base/Threads.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

// Beside the main thread, which builds the scene meanwhile; more would only fight it for the cores.
std::size_t maxWorkers() {
    // The core count may be reported as 0, which still gives one worker; 2 cores give one, 8 give
    // three.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 3);
}

} // namespace

AsyncImageLoader::~AsyncImageLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which the workers need to wake up and see the flag. A decode under
    // way is finished first; jobs still queued are dropped.
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void AsyncImageLoader::request(std::string key, std::filesystem::path file) {
    std::error_code unknown;
    std::uintmax_t bytes = file.empty() ? 0 : std::filesystem::file_size(file, unknown);
    if (unknown) {
        bytes = 0;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Keeps the largest files first, and equal sizes in the order they were requested. A file
        // of unknown size counts as 0 and goes last.
        const auto smaller =
            std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.bytes < bytes; });
        queue_.insert(smaller, {std::move(key), std::move(file), bytes});
        // A woken worker counts as idle until it has the lock back, so the idle count is compared
        // with the queue's length: one idle worker and two jobs start another thread.
        if (threadsAvailable && idleWorkers_ < static_cast<int>(queue_.size()) &&
            workers_.size() < maxWorkers()) {
            workers_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
}

std::vector<AsyncImageLoader::Decoded> AsyncImageLoader::takeFinished() {
    decodeQueued();
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Decoded> result;
    result.swap(finished_);
    return result;
}

void AsyncImageLoader::setPixelFormat(Uint32 pixelFormat) {
    std::lock_guard<std::mutex> lock(mutex_);
    pixelFormat_ = pixelFormat;
}

void AsyncImageLoader::waitUntilIdle() {
    decodeQueued();
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough, as the last jobs may still be decoding. The results stay until
    // takeFinished().
    idle_.wait(lock, [this] { return queue_.empty() && busyKeys_.empty(); });
}

void AsyncImageLoader::decodeQueued() {
    if (threadsAvailable) {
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
        // Moves the job to the front and keeps the others in order. A key that is neither queued
        // nor being decoded returns at once.
        std::rotate(queue_.begin(), queued, queued + 1);
    }
    idle_.wait(lock, [&] {
        return std::find(busyKeys_.begin(), busyKeys_.end(), key) == busyKeys_.end() &&
               std::none_of(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    });
}

void AsyncImageLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        ++idleWorkers_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idleWorkers_;
        if (stopping_) {
            // SDL keeps per-thread data (its error text) that only its own threads free.
            SDL_TLSCleanup();
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Marked busy under the same lock that took it off the queue, so a waiter never finds the
        // key in neither place.
        busyKeys_.push_back(job.key);
        // Copied under the lock; a format set during the decode applies to later jobs.
        const Uint32 pixelFormat = pixelFormat_;
        lock.unlock();
        DecodedPicture picture = job.file.empty() ? DecodedPicture{} : decodePicture(job.file, pixelFormat);
        lock.lock();
        // Erases one entry only, as the same key may be decoding twice, and does so before the key
        // is moved away below.
        busyKeys_.erase(std::find(busyKeys_.begin(), busyKeys_.end(), job.key));
        finished_.push_back({std::move(job.key), std::move(picture)});
        idle_.notify_all(); // for waitFor, and waitUntilIdle once the queue is empty
    }
}

} // namespace engine
