#pragma once

#include "game/app/LaunchOptions.h"

// Starts the game on the desktop shell: the window (or the headless frame) the options ask for, the
// game's start-up steps, and the frame loop until the window closes or the frames run out.
class DesktopLaunch {
public:
    explicit DesktopLaunch(LaunchOptions options) : options_(std::move(options)) {}

    // The process's exit status.
    int run();

private:
    LaunchOptions options_;
};
