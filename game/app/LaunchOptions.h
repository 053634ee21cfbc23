#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the desktop program. Unknown options and missing or malformed
// values are errors that name the option.
struct LaunchOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fast = false;           // with --headless: frames as fast as the machine allows
    bool drawEveryFrame = false; // with --headless --fast: draw frames nobody looks at too
    bool autoplay = false;       // with --level: the autoplayer plays the level; without: the whole game
    bool pendingNotifications = false;
    bool startupTimes = false;    // print the steps of start-up, timed, after the first frame
    std::optional<int> frames;    // stop after this many frames
    std::int64_t clockOffset = 0; // seconds the game's wall clock runs ahead of the system's (behind: < 0)
    std::string screenshot;       // PNG written after the last frame
    std::string dataDir;          // where the settings store lives
    std::string assetDir;         // where the assets are
    std::string start;            // first scene: "splash" (default), "map", ...
    std::string level;            // a level name to open directly in battle
    std::string renderLayout;     // a layout file to draw at the design size
    std::string previewSkeleton;  // a skeleton path to draw mid-animation
    std::string animation;        // with --preview-skeleton
    std::string exportSave;       // a file to write the player's progress to, then stop
    std::string importSave;       // a saved game to replace the player's progress by, then stop
    std::string record;           // a file the run is recorded to, to be replayed
    std::string replay;           // a recorded run to play back and check
    int autoplayUntil = 60;       // without --level: the journey stops once this level is won
    std::optional<long> seed;     // the game's random draws start here (the journey's default 1)
    int windowWidth = 1280;
    int windowHeight = 720;

    // The scenes `--start` may name.
    static inline const std::vector<std::string> startScenes = {"splash", "menu", "map", "shop"};
    // The largest window asked for is 8K: a framebuffer beyond it is memory no screen shows.
    static constexpr int maxWindowWidth = 7680;
    static constexpr int maxWindowHeight = 4320;

    // Throws std::invalid_argument with a message for the player.
    static LaunchOptions parse(const std::vector<std::string>& arguments);
    static std::string usage();
};
