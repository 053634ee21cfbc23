/*
 * Holds one replaceable clock for the whole process, made as the system clock on first use, and
 * converts Unix seconds to local calendar time.
 */
#include "engine/base/WallClock.h"

namespace engine {
namespace {

std::shared_ptr<WallClock>& installed() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

} // namespace

WallClock& WallClock::current() {
    return *installed();
}

void WallClock::install(std::shared_ptr<WallClock> clock) {
    // This drops the old clock's owner here, so don't keep a reference from current() across an
    // install.
    installed() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::tm WallClock::localTime(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

std::int64_t SystemWallClock::now() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace engine
