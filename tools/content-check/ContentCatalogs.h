#pragma once

#include "engine/base/AssetFiles.h"

#include <functional>
#include <json/json.h>
#include <map>
#include <string>

class ContentReport;

// The six catalogs of the asset root, parsed the way the game parses them (comments allowed).
// A catalog that is missing or does not parse is reported and reads as null.
class ContentCatalogs {
public:
    static constexpr const char* characters = "characters.json";
    static constexpr const char* enemies = "enemies.json";
    static constexpr const char* hints = "hint_list.json";
    static constexpr const char* levelMap = "level_map.json";
    static constexpr const char* shop = "shopItems.json";
    static constexpr const char* localization = "localization.json";

    ContentCatalogs(const engine::AssetFiles& assets, ContentReport& report);

    const engine::AssetFiles& assets() const { return assets_; }
    const Json::Value& document(const std::string& file) const;

    // Every level record of the map, group by group in the game's order (sorted group names).
    void
    forEachLevel(const std::function<void(const std::string& group, const Json::Value& level)>& visit) const;
    // The hero names of the character catalog, in file order.
    std::vector<std::string> heroNames() const;

private:
    const engine::AssetFiles& assets_;
    std::map<std::string, Json::Value> documents_;
};
