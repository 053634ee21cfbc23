#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the desktop shell runs: a window, or headless with no window and no sound device.
struct ApplicationOptions {
    std::string title = "Ostrevan";
    int windowWidth = 1280; // pixels; headless, the size of the offscreen frame
    int windowHeight = 720;
    bool headless = false;
    bool fast = false;                // headless: frames as fast as the machine allows
    std::optional<int> frames;        // stop after this many frames
    std::filesystem::path screenshot; // PNG of the last frame; alone, after one frame
    // Fast headless runs draw only the frames something looks at (the screenshot); this draws them all.
    bool drawEveryFrame = false;
    // In the window too, every frame moves the game on by exactly 1/60 s (recorded and replayed runs).
    bool fixedStep = false;
    // Asset paths of pictures the first scene draws, decoded while the window and its renderer are made;
    // asked only when frames are drawn.
    std::function<std::vector<std::string>()> firstPictures;
};

} // namespace engine
