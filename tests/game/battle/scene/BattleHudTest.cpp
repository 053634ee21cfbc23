/*
 * Exercises the battle HUD in the real scene: hero bars, level progress, dropped bonuses and
 * super-attack buttons. The fixture starts a battle with two heroes and pauses it, after which the
 * tests call the HUD's update methods themselves and read the controls back. Bonus and purchase
 * tests go further and tap buttons, checking that the player's stash changes along with the
 * display. The shown item count and the stash are separate, so tests that need both set both.
 */
#include "BattleSceneTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/data/Stash.h"

namespace {

class BattleHudTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        start(description({1, 3}, {{1}}));
        // Paused so that the values the tests set are not mixed with those of a running fight.
        manager->pauseGame();
    }

    // The hero must be one of the two started, since at() throws for others, and the name must
    // belong to a loading bar.
    float percent(const std::string& hero, const std::string& bar) const {
        return dynamic_cast<engine::LoadingBar*>(scene->heroSlots.at(hero)->findDescendantByName(bar))
            ->percent();
    }
};

TEST_F(BattleHudTest, HolderModesFillTheMagazineOrTheReload) {
    auto& hud = scene->hud();
    // Mode 1 fills the reload bar, mode 2 sets the magazine and empties the reload bar, and mode 3
    // sets the magazine alone. The mode 1 calls come first so that the reload bar holds a value to
    // be cleared or kept.
    hud.updateHolderCharacter("character-1", 60, 1);
    hud.updateHolderCharacter("character-1", 100, 2);
    EXPECT_EQ(percent("character-1", "holderBar"), 100);
    EXPECT_EQ(percent("character-1", "rechargeBar"), 0);
    hud.updateHolderCharacter("character-1", 55, 1);
    hud.updateHolderCharacter("character-1", 40, 3);
    EXPECT_EQ(percent("character-1", "holderBar"), 40);
    EXPECT_EQ(percent("character-1", "rechargeBar"), 55);
    hud.updateHpCharacter("character-3", 35);
    EXPECT_EQ(percent("character-3", "hpBar"), 35);
}

TEST_F(BattleHudTest, LevelProgressJumpsDownAtOnceAndRisesOnePercentATenthOfASecond) {
    auto& bar = harness.findAs<engine::LoadingBar>("progressLevel");
    engine::Node& icon = harness.find("progressIcon");
    const float width = bar.contentSize().width;
    bar.setPercent(50);
    scene->hud().progressLevel(30);
    EXPECT_EQ(bar.percent(), 30);
    // The icon travels from right to left: at 30 percent it stands at 0.7 of the width.
    EXPECT_FLOAT_EQ(icon.position().x, width - 0.3f * width);

    scene->hud().progressLevel(60);
    // At ten percent a second, 1.5 s lead from 30 to about 45, and the target of 60 is due after 3
    // s. The extra second at the end shows that the bar does not run past it.
    harness.stepSeconds(1.5f);
    EXPECT_NEAR(bar.percent(), 45, 1);
    harness.stepSeconds(1.6f);
    EXPECT_EQ(bar.percent(), 60);
    EXPECT_FLOAT_EQ(icon.position().x, width - 0.6f * width);
    harness.stepSeconds(1);
    EXPECT_EQ(bar.percent(), 60);
}

TEST_F(BattleHudTest, DroppedBonusesFitTheFieldUseTheirHerosNodeAndExpireAfterThreeSeconds) {
    const float fieldHeight = scene->enemiesField->contentSize().height;
    // One bonus is dropped above the field and one on its lower edge, so each meets a different
    // limit.
    scene->hud().dropBonus({300, fieldHeight + 50}, "character-3");
    scene->hud().dropBonus({500, 0}, "character-1");
    harness.stepSeconds(0.6f);
    ASSERT_EQ(scene->bonusNodes.size(), 2u);
    engine::Node* high = scene->bonusNodes.begin()->second;
    engine::Node* low = std::next(scene->bonusNodes.begin())->second;
    auto* button = dynamic_cast<engine::Button*>(high->findDescendantByName("btnBonus"));
    const float height = button->contentSize().height;
    EXPECT_EQ(button->normalPicture(), "Interface/UI/Battle/bonus_drop3.png");
    EXPECT_FLOAT_EQ(high->position().y, fieldHeight - height);
    EXPECT_FLOAT_EQ(low->position().y, height * 0.5f);

    // The clock jumps without frames in between; the single frame afterwards gives the expiry its
    // chance to act.
    harness.clock().advance(2);
    harness.stepFrames(1);
    EXPECT_EQ(scene->bonusNodes.size(), 2u);
    harness.clock().advance(1);
    harness.stepFrames(1);
    EXPECT_TRUE(scene->bonusNodes.empty());
}

TEST_F(BattleHudTest, ACollectedBonusGivesItsHeroOneItem) {
    // The stash may already hold items, so the test compares with the earlier count instead of a
    // fixed number.
    const int before = GameCore::getInstance()->stash->getSuperattackItem("character-1");
    scene->hud().dropBonus({500, 200}, "character-1");
    harness.stepSeconds(0.6f);
    harness.tap("btnBonus");
    harness.stepFrames(1);
    EXPECT_TRUE(scene->bonusNodes.empty());
    EXPECT_EQ(GameCore::getInstance()->stash->getSuperattackItem("character-1"), before + 1);
}

TEST_F(BattleHudTest, AButtonPulsesWhenItsCountRisesFromZeroAndHidesAtMinusOne) {
    engine::Node* group = scene->heroSaNodes.at("character-1");
    scene->hud().updateProgressSuperAttack("character-1", 0);
    EXPECT_FALSE(group->findDescendantByName("light")->isVisible());
    EXPECT_EQ(group->runningActionCount(), 0u);
    scene->hud().updateProgressSuperAttack("character-1", 2);
    EXPECT_TRUE(group->findDescendantByName("light")->isVisible());
    EXPECT_EQ(harness.text("labelCountSa"), "2");
    EXPECT_EQ(group->runningActionCount(), 1u);
    scene->hud().updateProgressSuperAttack("character-1", 3);
    // Going from 2 to 3 must not start a second pulse on top of the running one.
    EXPECT_EQ(group->runningActionCount(), 1u);
    scene->hud().updateProgressSuperAttack("character-1", -1);
    EXPECT_FALSE(group->isVisible());
}

TEST_F(BattleHudTest, TouchingAnEmptySuperAttackOffersOneForTwoGold) {
    auto& stash = *GameCore::getInstance()->stash;
    stash.setSuperattackItem("character-1", 0);
    scene->hud().updateProgressSuperAttack("character-1", 0);
    // One less than the price, so the first confirmation cannot buy. With 5 gold the second one
    // leaves 3.
    stash.gold = 1;
    harness.tap("btnSa");
    ASSERT_TRUE(isOpen("Popups/SimplePopup.csb"));
    harness.tap("btnConfirm");
    EXPECT_NE(harness.tryFind("btnConfirm"), nullptr); // too little gold: the offer stays
    stash.gold = 5;
    harness.tap("btnConfirm");
    harness.stepFrames(1);
    EXPECT_EQ(stash.gold, 3);
    EXPECT_EQ(harness.tryFind("btnConfirm"), nullptr);
    EXPECT_EQ(harness.text("labelCountSa"), "1");
}

} // namespace

namespace {

// The counterpart of the offer above: what counts is the number of items at the touch, not the
// zero left after it.
TEST_F(BattleHudTest, SpendingTheLastItemOffersNothing) {
    GameCore::getInstance()->stash->setSuperattackItem("character-1", 1);
    scene->hud().updateProgressSuperAttack("character-1", 1);
    // The fixture paused the battle; the item is to be spent in a running one.
    manager->resumeGame();
    harness.tap("btnSa");
    harness.stepFrames(1);
    EXPECT_FALSE(isOpen("Popups/SimplePopup.csb"));
}

} // namespace
