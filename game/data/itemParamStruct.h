#pragma once

#include <string>
#include <vector>

// One upgradable parameter of a shop item. Its steps are indexed alike in the three lists: step k
// (from 0) costs price[k] in currency priceType[k] (1 gold, 2 money) and gives value[k]; the number
// of steps is the length of `price`.
struct itemParamStruct {
    std::string name;
    std::string title; // localization key
    std::vector<int> priceType;
    std::vector<int> price;
    std::vector<int> value;
    int progress = 0; // steps bought so far
};
