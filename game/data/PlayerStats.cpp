/*
 * Raises the level before calling `onLevelUp`, so the callback sees the new value.
 */
#include "game/data/PlayerStats.h"

int PlayerStats::lvlUp() {
    ++level;
    if (onLevelUp) {
        onLevelUp();
    }
    return level;
}
