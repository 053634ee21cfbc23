#pragma once

#include "game/app/LaunchOptions.h"
#include "game/app/ReplayFile.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Application;
}
class JourneyAutoplayer;
class LevelLaunch;
class ReplaySession;
class SavingNotice;
class ScreenNavigator;

// Starts the game on the desktop shell: the window (or the headless frame) the options ask for, the
// game's start-up steps, and the frame loop until the window closes or the frames run out. On the
// web page the browser runs the frames after run() returns, so the launch must outlive main() there.
// With --record it records the run; given a replay (whose launch `options` then are) it plays it back.
class DesktopLaunch {
public:
    explicit DesktopLaunch(LaunchOptions options, std::optional<ReplayFile> replay = std::nullopt);
    ~DesktopLaunch();

    // Runs once the game's start-up is done, before its first scene.
    void setOnStarted(std::function<void()> onStarted) { onStarted_ = std::move(onStarted); }
    // The process's exit status.
    int run();

private:
    int runFrames();
    void startJourney();
    void startReplaySession();

    LaunchOptions options_;
    std::optional<ReplayFile> replay_;
    std::function<void()> onStarted_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<ScreenNavigator> navigator_;
    std::unique_ptr<LevelLaunch> levelLaunch_;
    std::unique_ptr<SavingNotice> savingNotice_; // tells the player when progress is not being saved
    std::unique_ptr<JourneyAutoplayer> journey_;
    std::unique_ptr<ReplaySession> session_; // recording or replaying the run
};
