#pragma once

#include <filesystem>

class ContentReport;

// Builds the game's own catalogs from an asset root, the way the game core does at start-up (the
// stash and shop, the enemy and hero catalogs, the level map, the hints, and the texts' reader), and reports
// every catalog a loader refuses with the loader's own message, and every enemy no class plays.
class LoaderCheck {
public:
    void run(const std::filesystem::path& assetRoot, ContentReport& report) const;
};
