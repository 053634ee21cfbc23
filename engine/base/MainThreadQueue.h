#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread to the main thread: posted functions run at the start of the next
// frame, in the order they were posted. The first `shared()` must happen on the main thread, where it
// hooks the queue into the engine's scheduler.
class MainThreadQueue {
public:
    static MainThreadQueue& shared();

    void post(std::function<void()> work);
    // Runs everything posted before the call; work posted meanwhile waits for the next drain.
    void drain();

private:
    MainThreadQueue();

    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
