#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/InputEvent.h"
#include "game/app/LaunchOptions.h"
#include "game/app/ReplayFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FakeWallClock;
class SettingsStore;
} // namespace engine

// A recorded or replayed run. Whatever can change a run is fixed by it: both random generators start
// at the run's seed, the wall clock is a fake one started at the recorded time and moved one second
// per 60 frames (the whole-game autoplay keeps its own, moved by its frames), every frame is 1/60 s
// (DesktopLaunch asks the shell for it), and the settings store starts as recorded. Each frame it
// sees the frame's input at the stage and whether a level ended during the frame before.
class ReplaySession : public engine::InputObserver {
public:
    ~ReplaySession() override;
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    void frameInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) final;
    // After the last frame, with the run's exit status; returns the program's.
    int finish(int status);

protected:
    ReplaySession(std::int64_t clockStart, long seed);

    virtual void levelEnded(std::int64_t frame, const std::string& level) = 0;
    virtual void takeInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) = 0;
    virtual int runEnded(std::int64_t frames, int status) = 0;

private:
    // The level whose end was seen first now (the game-over or gallery result is up), if any.
    std::optional<std::string> newLevelEnd();

    std::int64_t clockStart_;
    std::shared_ptr<engine::FakeWallClock> clock_;
    const void* endedScene_ = nullptr;
};

// `--record FILE`: writes the run as it goes (see ReplayFile for the format).
class ReplayRecorder : public ReplaySession {
public:
    // The seed a recording plays with: the one asked for, the whole-game autoplay's own (1), or one
    // drawn from the clock.
    static long seedFor(const LaunchOptions& options);

    // `options` has its seed; `frame` is the frame size in pixels. Throws when the file cannot be written.
    ReplayRecorder(const LaunchOptions& options, engine::Size frame);

    void injectedTouch(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point) override;

private:
    void levelEnded(std::int64_t frame, const std::string& level) override;
    void takeInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) override;
    int runEnded(std::int64_t frames, int status) override;

    std::string file_;
    ReplayWriter writer_;
};

// `--replay FILE`: gives each frame the recorded input, checks every level end and the end of the
// run against the recorded hashes, and stops at the first mismatch, saying where and what differs.
class ReplayPlayer : public ReplaySession {
public:
    static constexpr int mismatchStatus = 4;

    // The launch the file recorded, run the way the command line asks (headless, fast, folders).
    // Throws ReplayFile::Error for options a replay may not carry.
    static LaunchOptions launchOptions(const ReplayFile& replay, const LaunchOptions& commandLine);
    // Fills a fresh store with the recorded settings; throws std::runtime_error when it holds any.
    static void fillStore(const ReplayHeader& header, engine::SettingsStore& store);

    // `stop` ends the run (at the first mismatch).
    ReplayPlayer(ReplayFile replay, std::function<void()> stop);

    void injectedTouch(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point) override;

private:
    void levelEnded(std::int64_t frame, const std::string& level) override;
    void takeInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) override;
    int runEnded(std::int64_t frames, int status) override;
    const ReplayCheck* nextLevelCheck() const;
    void mismatch(std::int64_t frame, const std::string& what);

    ReplayFile replay_;
    std::function<void()> stop_;
    std::size_t nextInput_ = 0;
    std::size_t nextInjected_ = 0;
    std::size_t nextCheck_ = 0;
    std::optional<std::int64_t> touchesParted_; // the frame the autoplayer first touched otherwise
    std::optional<std::string> mismatch_;
};

// The data folder of a replay given none: a fresh temporary one, deleted afterwards.
class ReplayDataFolder {
public:
    ReplayDataFolder();
    ~ReplayDataFolder();
    ReplayDataFolder(const ReplayDataFolder&) = delete;
    ReplayDataFolder& operator=(const ReplayDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
