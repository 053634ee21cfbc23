/*
 * Writes log messages to standard error or to an installed sink. All state sits in one object
 * behind one lock, so lines from different threads do not mix. The mutex is recursive because
 * warningOnce() calls write() while it already holds the lock.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Messages come from worker threads too (the sound device opening, picture decoding).
struct LogState {
    std::recursive_mutex mutex; // a sink may write to the log
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string> onceKeys;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& state() {
    static LogState instance;
    return instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::write(LogLevel level, const std::string& message) {
    LogState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // A sink gets messages of every level: the minimum is checked only on the way to standard
    // error.
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    if (level < s.minimum) {
        return;
    }
    std::cerr << "ostrevan " << levelName(level) << ": " << message << '\n';
}

void Log::warningOnce(const std::string& key, const std::string& message) {
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    if (state().onceKeys.insert(key).second) {
        warning(message);
    }
}

Log::Sink Log::setSink(Sink sink) {
    // The old sink is handed back so that a caller can put it in place again later.
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

bool Log::writesToStandardError() {
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    return !state().sink;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    state().minimum = level;
}

} // namespace engine
