/*
 * Picks the next shop upgrade and adds up the gold still asked for. Both work on the listed items
 * alone and change nothing, so the caller makes the purchase and asks again with fresh rows and
 * balances.
 */
#include "game/app/SpendingPolicy.h"

std::optional<SpendingPolicy::Purchase> SpendingPolicy::cheapestStep(const std::vector<shopItemStruct>& items,
                                                                     int priceType, int budget) {
    std::optional<Purchase> best;
    for (std::size_t row = 0; row < items.size(); ++row) {
        const shopItemStruct& item = items[row];
        for (std::size_t param = 0; item.opened && param < item.params.size(); ++param) {
            const itemParamStruct& step = item.params[param];
            // progress is the index of the next step to buy; a negative value counts as 0.
            const auto next = static_cast<std::size_t>(std::max(step.progress, 0));
            // An index past either list means no step is left to buy.
            if (next >= step.price.size() || next >= step.priceType.size() ||
                step.priceType[next] != priceType || step.price[next] > budget) {
                continue;
            }
            // The strict comparison keeps the earliest row and parameter when prices are equal.
            if (!best || step.price[next] < best->price) {
                best = Purchase{static_cast<int>(row), static_cast<int>(param), priceType, step.price[next]};
            }
        }
    }
    return best;
}

std::optional<SpendingPolicy::Purchase> SpendingPolicy::nextPurchase(const std::vector<shopItemStruct>& items,
                                                                     int gold, int money) {
    const auto inGold = cheapestStep(items, goldPriceType, gold);
    // An affordable gold step wins even when a money step has a lower price.
    return inGold ? inGold : cheapestStep(items, moneyPriceType, money);
}

int SpendingPolicy::goldAskedFor(const std::vector<shopItemStruct>& items) {
    int asked = 0;
    for (const shopItemStruct& item : items) {
        for (std::size_t param = 0; item.opened && param < item.params.size(); ++param) {
            const itemParamStruct& step = item.params[param];
            for (auto next = static_cast<std::size_t>(std::max(step.progress, 0));
                 next < step.price.size() && next < step.priceType.size(); ++next) {
                // With gold prices 100, 200 and 300 and progress 1, this adds 500.
                asked += step.priceType[next] == goldPriceType ? step.price[next] : 0;
            }
        }
    }
    return asked;
}
