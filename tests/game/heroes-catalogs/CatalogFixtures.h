#pragma once

#include "engine/base/AssetFiles.h"

#include <string>

// Makes the fixture folder `name` the asset root, as if it were the game's assets.
inline void useFixtureAssets(const std::string& name) {
    engine::AssetFiles::setSharedRoot(std::string(OSTREVAN_TEST_FIXTURES) + "/" + name);
}
