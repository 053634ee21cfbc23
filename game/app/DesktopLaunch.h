#pragma once

#include "game/app/LaunchOptions.h"

#include <memory>

namespace engine {
class Application;
}
class JourneyAutoplayer;
class LevelLaunch;
class SavingNotice;
class ScreenNavigator;

// Starts the game on the desktop shell: the window (or the headless frame) the options ask for, the
// game's start-up steps, and the frame loop until the window closes or the frames run out. On the
// web page the browser runs the frames after run() returns, so the launch must outlive main() there.
class DesktopLaunch {
public:
    explicit DesktopLaunch(LaunchOptions options);
    ~DesktopLaunch();

    // The process's exit status.
    int run();

private:
    void startJourney();

    LaunchOptions options_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<ScreenNavigator> navigator_;
    std::unique_ptr<LevelLaunch> levelLaunch_;
    std::unique_ptr<SavingNotice> savingNotice_; // tells the player when progress is not being saved
    std::unique_ptr<JourneyAutoplayer> journey_;
};
