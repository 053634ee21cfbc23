/*
 * Routes each message either to an installed sink or, filtered by level, to standard error, with
 * the sink, threshold and seen keys held in one state object built on first use.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <set>

namespace engine {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string> onceKeys;
};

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
    // The sink comes before the threshold check, so it receives Debug messages even while the
    // minimum is Info.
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
    // `insert` reports true only for a new key, so a repeat is dropped even when its message
    // differs.
    if (state().onceKeys.insert(key).second) {
        warning(message);
    }
}

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

bool Log::writesToStandardError() {
    return !state().sink;
}

void Log::setMinimumLevel(LogLevel level) {
    state().minimum = level;
}

} // namespace engine
