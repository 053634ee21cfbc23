#include "game/app/SpendingPolicy.h"

#include <gtest/gtest.h>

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

// The cheapest next gold step of an open item; money steps, closed items, full parameters and steps
// the purse cannot pay are passed over.
TEST(SpendingPolicyTest, BuysTheCheapestAffordableGoldStepOfAnOpenItem) {
    const std::vector<shopItemStruct> items = {
        item(true, {param({1, 1}, {80, 160}, 1), param({1, 2}, {60, 10}, 1)}), // 160 gold, then money
        item(false, {param({1}, {20}, 0)}),                                    // closed
        item(true, {param({1, 1}, {100, 300}, 0), param({1}, {50}, 1)}),       // 100 gold; the 50 is bought
    };
    const auto chosen = SpendingPolicy::cheapestStep(items, 200);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->row, 2);
    EXPECT_EQ(chosen->param, 0);
    EXPECT_EQ(chosen->price, 100);
    EXPECT_FALSE(SpendingPolicy::cheapestStep(items, 99));
    EXPECT_FALSE(SpendingPolicy::buysSuperAttacks(SpendingPolicy::richGold - 1));
    EXPECT_TRUE(SpendingPolicy::buysSuperAttacks(SpendingPolicy::richGold));
    // Asked: 160 + 100 + 300, the gold steps not bought of the open items (money and closed ask none).
    EXPECT_EQ(SpendingPolicy::goldAskedFor(items), 560);
}
