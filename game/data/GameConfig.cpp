/*
 * Reads and parses the settings on the first call of `shared`; if that throws, nothing is kept and
 * the next call tries again.
 */
#include "game/data/GameConfig.h"

#include "engine/base/AssetFiles.h"
#include "game/core/JsonCatalog.h"

const GameConfig& GameConfig::shared() {
    static const GameConfig config(engine::AssetFiles::shared().readText(fileName));
    return config;
}

GameConfig::GameConfig(const std::string& text) {
    const JsonCatalog catalog(fileName, text);
    storePageUrl =
        catalog.member(catalog.root(), "storePageUrl", Json::stringValue, "storePageUrl").asString();
}
