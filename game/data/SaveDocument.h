#pragma once

#include "game/data/SaveCatalog.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

// The player's progress and balances as a carried save: a versioned JSON document written by
// `ostrevan --export-save FILE` and read back by `--import-save FILE`.
//
//   { "format": "ostrevan-save", "version": 1, "game": "<build version>",
//     "balances": { "gold": 100, "money": 1, "energy": 8 },
//     "bonuses": { "unlimited_energy_seconds": 0, "gold_x2_uses": 0, "damage_uses": 0 },
//     "levels_won": [ "level_1" ],
//     "super_attack_items": { "character-1": 0 },
//     "shop": { "first_purchase_done": false, "opened": [ "mine" ],
//               "progress": { "character-1": { "damage": 2 } } },
//     "mine_training_done": false }
//
// Every member is required and no other is allowed; counts are whole numbers from 0 to 2^31 - 1,
// energy at most BEGIN_ENERGY, a parameter's progress at most its number of steps, and every level,
// hero, item and parameter must be one the game knows. "game" is told, not checked. A hero left out
// of "super_attack_items" holds none, and a parameter left out of "progress" has no step bought.
struct SaveDocument {
    static constexpr int version = 1;
    static inline const std::string format = "ostrevan-save";

    // What is wrong with a document, said for the player ("balances.gold: must be 0 or more").
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    int gold = 0;
    int money = 0;
    int energy = 0;
    int unlimitedEnergySeconds = 0;
    int goldX2Uses = 0;
    int damageUses = 0;
    std::set<std::string> levelsWon;
    std::map<std::string, int> superAttackItems;
    bool firstPurchaseDone = false;
    std::set<std::string> openedItems;
    std::map<std::string, std::map<std::string, int>> itemProgress; // item -> parameter -> steps bought
    bool mineTrainingDone = false;

    // A pure function of the text, so it can be fuzzed: the whole document or an Error.
    static SaveDocument parse(const std::string& text, const SaveCatalog& known);
    std::string toJson(const std::string& gameVersion) const;
};
