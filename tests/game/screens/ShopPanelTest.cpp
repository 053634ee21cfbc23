#include "game/screens/ShopPanel.h"

#include <gtest/gtest.h>

TEST(ShopPanel, UpgradeBarsCountStepsAndAHelpersBarStaysWithinTheBar) {
    struct Case {
        int progress;
        int steps;
        int weapon; // steps bought of all
        int helper; // steps bought after the free first one, clamped
    };
    const Case cases[] = {
        {0, 5, 0, 0},     // a locked helper has no step at all
        {1, 5, 20, 0},    // a helper's first step comes with it
        {3, 5, 60, 50},   //
        {5, 5, 100, 100}, //
        {2, 3, 66, 50},   // whole percents, truncated
        {0, 1, 0, 0},     //
        {1, 1, 100, 100}, // a single-step helper, bought: no division by zero
        {0, 0, 100, 0},   // nothing to buy
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopPanel::progressPercent(c.progress, c.steps), c.weapon)
            << c.progress << " of " << c.steps;
        EXPECT_EQ(ShopPanel::helperPercent(c.progress, c.steps), c.helper) << c.progress << " of " << c.steps;
    }
}
