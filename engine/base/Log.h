#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The process-wide log. Messages go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void write(LogLevel level, const std::string& message);
    static void debug(const std::string& message) { write(LogLevel::Debug, message); }
    static void info(const std::string& message) { write(LogLevel::Info, message); }
    static void warning(const std::string& message) { write(LogLevel::Warning, message); }
    static void error(const std::string& message) { write(LogLevel::Error, message); }

    // Writes `message` only the first time `key` is seen in this process (a missing picture is
    // reported once, not every frame).
    static void warningOnce(const std::string& key, const std::string& message);

    // Installs a sink and returns the previous one; an empty sink restores standard error.
    static Sink setSink(Sink sink);
    // No sink is installed: messages go to standard error.
    static bool writesToStandardError();
    static void setMinimumLevel(LogLevel level);
};

} // namespace engine
