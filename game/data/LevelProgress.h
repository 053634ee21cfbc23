#pragma once

#include <string>

// Which levels the player has won: "level_progress" followed by the level name, true once won. The
// level manager records the wins; the map and the shop read them.
class LevelProgress {
public:
    static inline const std::string keyPrefix = "level_progress";

    static bool isComplete(const std::string& levelName);
    static void saveComplete(const std::string& levelName);
};
