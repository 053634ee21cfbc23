#include "game/app/SpendingPolicy.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

shopItemStruct item(bool opened, std::vector<itemParamStruct> params) {
    shopItemStruct made;
    made.opened = opened;
    made.params = std::move(params);
    return made;
}

itemParamStruct param(std::vector<int> priceType, std::vector<int> price, int progress) {
    itemParamStruct made;
    made.priceType = std::move(priceType);
    made.price = std::move(price);
    made.value.assign(made.price.size(), 1);
    made.progress = progress;
    return made;
}

} // namespace

// One rule for both currencies: the cheapest next step of an open item in the purse's currency,
// gold before money. Closed items, full parameters, the other currency's steps and steps the purse
// cannot pay are passed over.
TEST(SpendingPolicyTest, BuysTheCheapestAffordableStepOfAnOpenItemGoldFirst) {
    const std::vector<shopItemStruct> items = {
        item(true, {param({1, 1, 2}, {80, 160, 15}, 1), param({1, 2}, {60, 10}, 1)}), // 160 gold | 10 money
        item(false, {param({1}, {20}, 0), param({2}, {5}, 0)}),                       // closed
        item(true, {param({1, 1}, {100, 300}, 0), param({1, 2}, {50, 15}, 2)}),       // 100 gold | full
        item(true, {param({1, 2}, {40, 12}, 1)}),                                     // 12 money
    };
    const struct {
        int gold;
        int money;
        std::optional<SpendingPolicy::Purchase> chosen;
    } cases[] = {
        {200, 50, SpendingPolicy::Purchase{2, 0, SpendingPolicy::goldPriceType, 100}},
        {160, 0, SpendingPolicy::Purchase{2, 0, SpendingPolicy::goldPriceType, 100}},
        {99, 50, SpendingPolicy::Purchase{0, 1, SpendingPolicy::moneyPriceType, 10}},
        {99, 11, SpendingPolicy::Purchase{0, 1, SpendingPolicy::moneyPriceType, 10}},
        {0, 9, std::nullopt},
        {99, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto chosen = SpendingPolicy::nextPurchase(items, c.gold, c.money);
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value()) << c.gold << " gold, " << c.money << " money";
        if (chosen) {
            EXPECT_EQ(std::tie(chosen->row, chosen->param, chosen->priceType, chosen->price),
                      std::tie(c.chosen->row, c.chosen->param, c.chosen->priceType, c.chosen->price))
                << c.gold << " gold, " << c.money << " money";
        }
    }
    EXPECT_FALSE(SpendingPolicy::buysSuperAttacks(SpendingPolicy::richGold - 1));
    EXPECT_TRUE(SpendingPolicy::buysSuperAttacks(SpendingPolicy::richGold));
    // Asked: 160 + 100 + 300, the gold steps not bought of the open items (money and closed ask none).
    EXPECT_EQ(SpendingPolicy::goldAskedFor(items), 560);
}

// Only what the purse gained during play may be spent: not the money it held before (a new game's
// starting money, money bought between battles), and no more than the purse holds.
TEST(SpendingPolicyTest, SpendsOnlyTheMoneyPlayEarned) {
    PlayEarnedMoney money;
    EXPECT_EQ(money.spendable(1), 0) << "the starting money";
    money.playBegins(1);
    money.playEnds(1); // a battle pays no money
    money.playBegins(501);
    money.playEnds(911); // a gallery paid 410 to a purse of 500 bought and 1 given
    EXPECT_EQ(money.earned(), 410);
    EXPECT_EQ(money.spendable(911), 410);
    money.spent(25);
    EXPECT_EQ(money.spendable(886), 385);
    EXPECT_EQ(money.spendable(100), 100) << "never more than the purse";
    money.playBegins(886);
    money.playEnds(880); // spent in play (a revive): earns nothing
    EXPECT_EQ(money.earned(), 410);
}
