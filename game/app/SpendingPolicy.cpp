#include "game/app/SpendingPolicy.h"

#include <algorithm>

std::optional<SpendingPolicy::Purchase> SpendingPolicy::cheapestStep(const std::vector<shopItemStruct>& items,
                                                                     int gold) {
    std::optional<Purchase> best;
    for (std::size_t row = 0; row < items.size(); ++row) {
        const shopItemStruct& item = items[row];
        for (std::size_t param = 0; item.opened && param < item.params.size(); ++param) {
            const itemParamStruct& step = item.params[param];
            const auto next = static_cast<std::size_t>(step.progress);
            if (next >= step.price.size() || next >= step.priceType.size() ||
                step.priceType[next] != goldPriceType || step.price[next] > gold) {
                continue;
            }
            if (!best || step.price[next] < best->price) {
                best = Purchase{static_cast<int>(row), static_cast<int>(param), step.price[next]};
            }
        }
    }
    return best;
}

int SpendingPolicy::goldAskedFor(const std::vector<shopItemStruct>& items) {
    int asked = 0;
    for (const shopItemStruct& item : items) {
        for (std::size_t param = 0; item.opened && param < item.params.size(); ++param) {
            const itemParamStruct& step = item.params[param];
            for (auto next = static_cast<std::size_t>(std::max(step.progress, 0));
                 next < step.price.size() && next < step.priceType.size(); ++next) {
                asked += step.priceType[next] == goldPriceType ? step.price[next] : 0;
            }
        }
    }
    return asked;
}
