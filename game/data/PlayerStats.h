#pragma once

#include <functional>

// The player's level within one run; it is not saved.
class PlayerStats {
public:
    virtual ~PlayerStats() = default;

    // Raises the level by one, tells `onLevelUp` and returns the new level.
    int lvlUp();

    int level = 1;
    std::function<void()> onLevelUp;
};
