#pragma once

#include "game/data/itemParamStruct.h"

#include <string>
#include <vector>

// One item of the shop catalog joined with its saved state. In the category "superattack" the name is
// a hero id.
struct shopItemStruct {
    std::string name;
    std::string title; // localization key
    std::string description;
    std::string image;
    int priceOpening = 0;   // money to unlock it early; 0 means open from the start
    std::string lvlOpening; // the level whose victory unlocks it
    bool opened = false;
    std::vector<itemParamStruct> params;
};
