#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The names a carried save may speak of: the levels of the campaign map, the heroes that hold
// super-attack items, and each shop item's upgradable parameters with their number of steps.
struct SaveCatalog {
    // An upgradable parameter: its number of steps and the value each step gives.
    struct Steps {
        int count = 0;
        std::vector<int> values;
    };

    std::set<std::string> levels;
    std::set<std::string> heroes;
    std::map<std::string, std::map<std::string, Steps>> items; // item -> parameter -> steps

    // Read from "level_map.json" and "shopItems.json" of the shared assets.
    static SaveCatalog fromAssets();
};
