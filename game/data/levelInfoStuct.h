#pragma once

#include <string>
#include <vector>

// One level of the campaign map ("level_map.json") joined with the saved progress.
struct levelInfoStuct {
    std::string name;             // unique id, the map node's name and the suffix of its progress key
    int number = 0;               // shown on the map; the order of play
    std::vector<std::string> way; // levels that open once this one is won
    bool isBonus = false;
    bool isBoss = false; // boss is not 0
    int boss = 0;        // which boss the level holds, 0 for none
    float hardValue = 0; // hard-mode factor
    bool complete = false;
    bool available = false;
    bool hard = false;  // started in hard mode (set by the level manager)
    int background = 1; // battle background picture, 1 to 3: one per map chapter in turn
    std::vector<std::vector<int>> waves;
    std::vector<int> characters; // hero numbers N, for "character-N"
};
