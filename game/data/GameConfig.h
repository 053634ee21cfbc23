#pragma once

#include <string>

// The game's own settings that are not rules of play, from "game_config.json": the address of the
// store page that lists the maker's other games. Read once, at start-up.
class GameConfig {
public:
    static inline const std::string fileName = "game_config.json";

    // Throws CatalogError naming the file when it is missing or malformed.
    static const GameConfig& shared();
    explicit GameConfig(const std::string& text);

    std::string storePageUrl;
};
