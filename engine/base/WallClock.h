#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

// Wall-clock time in Unix seconds. The game asks `WallClock::current()`; tests install a fake one.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t now() const = 0;

    static WallClock& current();
    // Installs `clock` as the current one; an empty pointer restores the system clock.
    static void install(std::shared_ptr<WallClock> clock);

    // The local calendar date and time of `unixSeconds`.
    static std::tm localTime(std::int64_t unixSeconds);
};

class SystemWallClock : public WallClock {
public:
    std::int64_t now() const override;
};

// The system clock moved by a fixed number of seconds, forwards or back: the game run against a
// moved clock without touching the machine's (the development option --clock-offset).
class OffsetWallClock : public WallClock {
public:
    explicit OffsetWallClock(std::int64_t offsetSeconds) : offset_(offsetSeconds) {}
    std::int64_t now() const override { return system_.now() + offset_; }

private:
    SystemWallClock system_;
    std::int64_t offset_;
};

class FakeWallClock : public WallClock {
public:
    explicit FakeWallClock(std::int64_t start = 1'700'000'000) : now_(start) {}
    std::int64_t now() const override { return now_; }
    void set(std::int64_t unixSeconds) { now_ = unixSeconds; }
    void advance(std::int64_t seconds) { now_ += seconds; }

private:
    std::int64_t now_;
};

} // namespace engine
