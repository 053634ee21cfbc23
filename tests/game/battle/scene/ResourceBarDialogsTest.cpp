/*
 * Checks that a battle started with ResourceBarDialogs shows the gold and money nodes while the
 * super attack offer is open, then hides them and resumes the game when it closes.
 */
#include "game/app/ResourceBarDialogs.h"

#include "BattleSceneTest.h"
#include "game/data/Stash.h"

namespace {

using ResourceBarDialogsTest = BattleSceneTest;

TEST_F(ResourceBarDialogsTest, TheBalancesShowOverTheSuperAttackOfferOnly) {
    // The stock is emptied before the battle starts, so the later tap on btnSa leads to the offer.
    GameCore::getInstance()->stash->setSuperattackItem("character-1", 0);
    start(description({1}, {{1}}), std::make_unique<ResourceBarDialogs>());
    EXPECT_FALSE(harness.isVisible("nodeGold"));
    scene->hud().updateProgressSuperAttack("character-1", 0);
    harness.tap("btnSa");
    EXPECT_TRUE(harness.isVisible("nodeGold"));
    EXPECT_TRUE(harness.isVisible("nodeMoney"));
    EXPECT_EQ(harness.text("labelGold"), std::to_string(GameCore::getInstance()->stash->gold));
    harness.stepSeconds(0.5f);
    harness.tap("btnClose");
    EXPECT_FALSE(harness.isVisible("nodeGold"));
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);
}

} // namespace
