#pragma once

#include "game/data/shopItemStruct.h"

#include <algorithm>
#include <optional>
#include <vector>

// What the journey buys in the shop. One rule for both currencies: the cheapest next step of an open
// upgrade first (the weapons tab, which sells only what fights), gold steps before money steps. Gold is
// spent from the purse as it stands (the journey never buys any); money only as far as PlayEarnedMoney
// allows, so neither money that was bought nor the money a new game starts with is ever spent.
// Super-attack items (gold) only when the purse holds `richGold` or more.
class SpendingPolicy {
public:
    static constexpr int goldPriceType = 1;
    static constexpr int moneyPriceType = 2;
    static constexpr int richGold = 1500;

    struct Purchase {
        int row = 0;   // the item's place in its category's listing
        int param = 0; // which of its parameters
        int priceType = goldPriceType;
        int price = 0;
    };

    // The cheapest next step priced in `priceType` that `budget` pays among `items` (rows of one
    // category, as listed); none when nothing open is priced so within it.
    static std::optional<Purchase> cheapestStep(const std::vector<shopItemStruct>& items, int priceType,
                                                int budget);
    // The next purchase: the cheapest gold step `gold` pays, else the cheapest money step `money` pays.
    static std::optional<Purchase> nextPurchase(const std::vector<shopItemStruct>& items, int gold,
                                                int money);
    // What buying every gold step still open among `items` would cost: what the shop asks of a purse.
    static int goldAskedFor(const std::vector<shopItemStruct>& items);
    static bool buysSuperAttacks(int gold) { return gold >= richGold; }
};

// The money the journey may spend: what the purse gained while a battle or a gallery was played (the
// gallery's loot, and any other money the game pays in play), less what the journey has spent. Money
// the purse held before (the starting money, money bought) is never counted, and none is bought during
// play: the journey closes every offer there.
class PlayEarnedMoney {
public:
    void playBegins(int purse) { atPlayStart_ = purse; }
    void playEnds(int purse) { earned_ += std::max(0, purse - atPlayStart_); }
    void spent(int amount) { spent_ += amount; }
    // How much of `purse` may be spent now.
    int spendable(int purse) const { return std::clamp(earned_ - spent_, 0, std::max(purse, 0)); }
    int earned() const { return earned_; }
    int spentSoFar() const { return spent_; }

private:
    int atPlayStart_ = 0;
    int earned_ = 0;
    int spent_ = 0;
};
