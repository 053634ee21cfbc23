#pragma once

#include "engine/scene/Node.h"
#include "game/data/itemParamStruct.h"

// What a parameter panel of a shop row shows of its parameter: the upgrade bar, and either the price
// of the next step with the icon of its currency, or (fully upgraded) no buy button and the bar
// moved down into its place. The same drawing serves the row's first build and its refresh after a
// purchase, so both always agree.
class ShopPanel {
public:
    // The currencies of a step's price type.
    static constexpr int goldPriceType = 1;
    static constexpr int moneyPriceType = 2;

    // Upgrade bars in whole percent: steps bought out of all steps.
    static int progressPercent(int progress, int steps);
    // A helper comes with its first step, so its bar counts the steps after the first one; clamped to
    // 0-100, so that a locked helper (no step) shows 0 and a single-step helper shows 100 once bought.
    static int helperPercent(int progress, int steps);

    // `panel` is the holder the panel layout was loaded into; missing controls are skipped.
    static void showStep(engine::Node* panel, const itemParamStruct& param, bool helperBar);
    // The price and only the icon of its currency ("icon1" gold, "icon2" money).
    static void showPrice(engine::Node* panel, int price, int priceType);
};
