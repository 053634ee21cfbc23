#pragma once

#include "game/data/shopItemStruct.h"

#include <optional>
#include <vector>

// What the journey buys in the shop, with gold only (money is never spent, so nothing is bought that
// play did not pay for): the cheapest next step of an open upgrade first; super-attack items only when
// the purse holds `richGold` or more.
class SpendingPolicy {
public:
    static constexpr int goldPriceType = 1;
    static constexpr int richGold = 1500;

    struct Purchase {
        int row = 0;   // the item's place in its category's listing
        int param = 0; // which of its parameters
        int price = 0;
    };

    // The cheapest affordable next step among `items` (rows of one category, as listed); none when
    // nothing open can be paid in gold.
    static std::optional<Purchase> cheapestStep(const std::vector<shopItemStruct>& items, int gold);
    // What buying every gold step still open among `items` would cost: what the shop asks of a purse.
    static int goldAskedFor(const std::vector<shopItemStruct>& items);
    static bool buysSuperAttacks(int gold) { return gold >= richGold; }
};
