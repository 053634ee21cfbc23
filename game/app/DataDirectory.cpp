/*
 * Works out the save folder from the override or environment without creating it; empty variables
 * count as unset, and without HOME the path starts at the current directory.
 */
#include "game/app/DataDirectory.h"

#include <cstdlib>

std::filesystem::path dataDirectory(const std::string& override) {
    if (!override.empty()) {
        return override;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        return std::filesystem::path(xdg) / "ostrevan";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "ostrevan";
}
