/*
 * Opens the shop scene on chosen amounts of gold and money, buys by touch or key, and compares
 * what the rows show with what the stash and the store hold afterwards. Amounts in the stash may
 * be set at any moment before a purchase. Progress in the catalog is set before open(), or is
 * followed by a tap on a tab, which makes the list show the new state. Rows are reached by index,
 * their two panels by holder name, and the labels, bars and buttons by name inside a holder,
 * because the same names repeat in each panel.
 */
#include "game/screens/ShopScene.h"

#include "RenderedStage.h"
#include "ScreenTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"

namespace {

// Prices of the shipped catalog that the tests lean on.
constexpr int firstDamageStep = 80;  // "character-1" damage, step 1, gold
constexpr int superAttackPrice = 10; // every super-attack item, gold
constexpr int mineUnlockPrice = 15;  // money

} // namespace

// The helpers look nodes up at the moment of the call, so they follow the list when a tab changes
// it. A node kept in a local variable is good only while its row stays in the list.
class ShopSceneTest : public ScreenTest {
protected:
    // The harness takes over the scene and `shop` keeps a plain pointer to it. Calling this again
    // within a test starts a fresh shop and points `shop` at that one.
    ShopScene* open(bool tutorial = false) {
        shop = harness.start(std::make_unique<ShopScene>(tutorial));
        harness.stepFrames(1); // the shop takes the place of the running scene
        return shop;
    }
    // Returns the store's own item and not a copy, so a test can write progress, prices or the
    // opened flag through it. The row must exist in the category.
    shopItemStruct& catalogItem(const std::string& category, int row) {
        return core->store->categories[category][static_cast<std::size_t>(row)];
    }
    engine::Node* row(int index) const { return shop->rows().at(static_cast<std::size_t>(index)); }
    // The holder of a parameter panel: "progressLeft", "progressRight".
    engine::Node* holder(int rowIndex, const std::string& name) const {
        return findNodeByName(row(rowIndex), name);
    }
    // A missing label gives a text that no expectation uses, so the comparison fails with a
    // readable message and no null pointer is followed.
    std::string textIn(engine::Node* root, const std::string& name) const {
        auto* label = findNodeByName<engine::TextLabel>(root, name);
        return label ? label->text() : "<none>";
    }
    // A missing bar gives -1, which can't be mistaken for an empty bar at 0.
    float percentIn(engine::Node* root) const {
        auto* bar = findNodeByName<engine::LoadingBar>(root, "progressBuy");
        return bar ? bar->percent() : -1;
    }
    // A node that is not there counts as not shown, so a false answer covers both a hidden control
    // and one that was never made.
    bool shownIn(engine::Node* root, const std::string& name) const {
        engine::Node* node = findNodeByName(root, name);
        return node && node->isVisibleInTree();
    }
    void tapBuy(int rowIndex, const std::string& holderName) {
        tapIn(holder(rowIndex, holderName), "btnBuy");
    }
    // Searches under the shop because its popups are opened inside the scene itself.
    bool popupOpen(const std::string& name) const { return findNodeByName(shop, name) != nullptr; }
    // Index 0 stands for btn1, so {false, false, true, false} means that btn3 is the bright one.
    std::vector<bool> heroTabsBright() const {
        std::vector<bool> bright;
        for (int i = 1; i <= 4; ++i) {
            bright.push_back(harness.findAs<engine::Button>("btn" + std::to_string(i)).isBright());
        }
        return bright;
    }

    ShopScene* shop = nullptr;
};

TEST_F(ShopSceneTest, AThreeStepParameterShowsItsLastPriceInMoneyAndIsFullOnceBought) {
    // Arsus's super-attack power: 150 gold, 350 gold, 20 money; two steps bought.
    catalogItem("weapons1", 1).params[0].progress = 2;
    open();
    harness.tap("btn1");
    ASSERT_EQ(shop->shownCategory(), "weapons1");
    // With two steps bought the third price is on offer: 20, in money. icon2 marks a price in
    // money and icon1 one in gold. The bar shows 2 of 3 steps as 66, the fraction cut off.
    engine::Node* power = holder(1, "progressLeft");
    EXPECT_EQ(textIn(power, "labelPrice"), "20");
    EXPECT_TRUE(shownIn(power, "icon2"));
    EXPECT_FALSE(shownIn(power, "icon1"));
    EXPECT_EQ(percentIn(power), 66);

    // Exactly the price, so the purchase must go through and leave nothing.
    stash->money = 20;
    engine::Node* before = row(1);
    tapBuy(1, "progressLeft");
    EXPECT_EQ(stash->money, 0);
    EXPECT_EQ(row(1), before) << "the row is refreshed in place";
    EXPECT_FALSE(shownIn(power, "btnProgress"));
    // With the price button gone, the progress node stands at height 0 of its panel.
    EXPECT_EQ(findNodeByName(power, "nodeProgress")->position().y, 0);
    EXPECT_EQ(percentIn(power), 100);

    // The stash is empty by now, so if a step were still for sale this tap would open a purchase
    // popup. That neither one appears shows the tap was ignored.
    tapBuy(1, "progressLeft");
    EXPECT_FALSE(popupOpen("BuyGoldPopup") || popupOpen("BuyMoneyPopup")) << "a full parameter buys nothing";
}

TEST_F(ShopSceneTest, AStepBoughtShowsTheNextPriceAndCurrencyInPlace) {
    stash->gold = 100;
    open();
    engine::Node* damage = holder(0, "progressLeft");
    EXPECT_EQ(textIn(damage, "labelName"), "Damage");
    EXPECT_EQ(textIn(damage, "labelPrice"), std::to_string(firstDamageStep));
    EXPECT_TRUE(shownIn(damage, "icon1"));
    EXPECT_EQ(textIn(holder(0, "progressRight"), "labelName"), "Magazine");

    tapBuy(0, "progressLeft");
    EXPECT_EQ(stash->gold, 100 - firstDamageStep);
    // The first step cost 80 of the 100 gold; the panel now offers the second for 160, although
    // the 20 gold left can't pay for it. One step of five makes 20 percent, and the damage value
    // rises to 2.
    EXPECT_EQ(textIn(damage, "labelPrice"), "160");
    EXPECT_EQ(percentIn(damage), 20);
    EXPECT_EQ(core->store->getValueItem("character-1", "damage"), 2);

    // The same upgrade in Arsus's own tab shows the step bought.
    harness.tap("btn1");
    EXPECT_EQ(textIn(holder(0, "progressLeft"), "labelPrice"), "160");
}

TEST_F(ShopSceneTest, AHelpersBarCountsTheStepsAfterItsFreeFirstOne) {
    // The mine gets its prices, values and progress from the test, so the numbers below don't
    // depend on the catalog. Price type 2 is money and 1 is gold: the first step costs 15 money
    // and the other four cost gold.
    shopItemStruct& mine = catalogItem("helpers", 0);
    mine.opened = true;
    itemParamStruct& count = mine.params[0];
    count.priceType = {2, 1, 1, 1, 1};
    count.price = {15, 150, 300, 500, 700};
    count.value = {1, 2, 3, 4, 5};
    count.progress = 1;
    open();
    harness.tap("btnHelpers");
    // The free first step is left out of the count: progress 1 gives 0 of 4 steps, and the next
    // price is the second in the list, 150.
    EXPECT_EQ(percentIn(holder(0, "progressLeft")), 0);
    EXPECT_EQ(textIn(holder(0, "progressLeft"), "labelPrice"), "150");

    count.progress = 4;
    stash->gold = 700;
    // The progress was changed directly in the store, so the tab is tapped again to make the list
    // show it. At progress 4 the last price, 700 gold, is on offer, and buying it gives 4 of 4
    // steps.
    harness.tap("btnHelpers");
    tapBuy(0, "progressLeft");
    EXPECT_EQ(stash->gold, 0);
    EXPECT_EQ(percentIn(holder(0, "progressLeft")), 100);
    EXPECT_FALSE(shownIn(holder(0, "progressLeft"), "btnProgress"));
}

TEST_F(ShopSceneTest, ALockedWeaponTellsItsLevelOffersNoUnlockAndTakesNothing) {
    // Plenty of both currencies, so that a refused purchase can only come from the lock and not
    // from an empty stash.
    stash->money = 100;
    stash->gold = 1000;
    open();
    engine::Node* ler = row(1); // Ler's weapon, opened by level 4
    EXPECT_EQ(textIn(ler, "labelNameItem"), "Opens after level 4");
    // A locked row is drawn in grey and the open row above it in its full colours.
    EXPECT_EQ(findNodeByName(ler, "ShopItemBg")->color(), (engine::Color3B{200, 200, 200}));
    EXPECT_EQ(findNodeByName(ler, "OpeningItemNode"), nullptr);
    EXPECT_EQ(findNodeByName(row(0), "ShopItemBg")->color(), (engine::Color3B{255, 255, 255}));

    // The buttons of a locked row still answer with a click sound each, but neither tap may spend
    // anything, open the weapon or bring up a purchase popup.
    const int clicks = clickSounds();
    tapBuy(1, "progressLeft");
    tapBuy(1, "progressRight");
    EXPECT_EQ(clickSounds(), clicks + 2);
    EXPECT_EQ(stash->money, 100) << "no early unlock of a weapon";
    EXPECT_EQ(stash->gold, 1000);
    EXPECT_FALSE(core->store->getCategoryItems("weapons")[1].opened);
    EXPECT_FALSE(popupOpen("BuyMoneyPopup"));
}

TEST_F(ShopSceneTest, ALockedHelperOffersItsUnlockBesideItsPanelAndOpensForMoney) {
    open();
    harness.tap("btnHelpers");
    // For a locked helper the second holder carries the unlock offer, which has its own name,
    // price and buy button, so tapBuy works on it as on a parameter.
    engine::Node* unlock = holder(0, "progressRight");
    ASSERT_NE(findNodeByName(unlock, "OpeningItemNode"), nullptr);
    EXPECT_EQ(textIn(unlock, "labelName"), "Unlock");
    EXPECT_EQ(textIn(unlock, "labelPrice"), std::to_string(mineUnlockPrice));
    EXPECT_TRUE(shownIn(unlock, "icon2"));
    EXPECT_EQ(textIn(row(0), "labelNameItem"), "Opens after level 5");
    // The helper's own panel keeps the first holder while the unlock offer fills the second.
    engine::Node* panel = holder(0, "progressLeft");
    EXPECT_NE(panel->position(), unlock->position());
    EXPECT_EQ(findNodeByName(panel, "OpeningItemNode"), nullptr);
    EXPECT_EQ(percentIn(panel), 0) << "no step yet";

    // The stash starts with one money against a price of 15, so the tap leads to the money popup
    // and the helper stays locked.
    tapBuy(0, "progressRight");
    EXPECT_TRUE(popupOpen("BuyMoneyPopup")) << "one money is not enough";
    EXPECT_FALSE(core->store->getCategoryItems("helpers")[0].opened);
    // The popup has to go first, since the list behind it takes no touches.
    harness.tap("btnClose");
    harness.stepFrames(1);

    stash->money = mineUnlockPrice;
    tapBuy(0, "progressRight");
    EXPECT_EQ(stash->money, 0);
    EXPECT_EQ(textIn(row(0), "labelNameItem"), "Mine");
    EXPECT_EQ(findNodeByName(row(0), "OpeningItemNode"), nullptr);
    EXPECT_EQ(holder(0, "progressLeft")->position(), holder(0, "progressRight")->position())
        << "a single panel moves to the right once the offer is gone";
    // Unlocking counts as the first step, so the panel goes straight on to the second price.
    EXPECT_EQ(textIn(holder(0, "progressLeft"), "labelPrice"), "150") << "the first step came with it";
}

TEST_F(ShopSceneTest, TwoSuperAttackPurchasesRaiseTheCountShownByTwo) {
    stash->gold = 100;
    // Set before the shop opens, so that the row starts from a count of 1.
    stash->setSuperattackItem("character-1", 1);
    open();
    harness.tap("btnSa");
    ASSERT_EQ(shop->shownCategory(), "superattack");
    engine::Node* count = holder(0, "progressLeft");
    EXPECT_EQ(textIn(count, "labelName"), "1");
    EXPECT_EQ(textIn(count, "labelPrice"), std::to_string(superAttackPrice));
    // Two purchases in a row on the same panel: the count goes from 1 to 3 and the gold from 100
    // to 80. The count is read again through the node found before them, so the panel must be
    // updated and not replaced.
    tapBuy(0, "progressLeft");
    tapBuy(0, "progressLeft");
    EXPECT_EQ(textIn(count, "labelName"), "3");
    EXPECT_EQ(stash->getSuperattackItem("character-1"), 3);
    EXPECT_EQ(stash->gold, 100 - 2 * superAttackPrice);
}

TEST_F(ShopSceneTest, ShortGoldOrMoneyOpensTheMatchingPurchasePopup) {
    // One gold short of the first step: 79 against 80.
    stash->gold = firstDamageStep - 1;
    open();
    tapBuy(0, "progressLeft");
    EXPECT_TRUE(popupOpen("BuyGoldPopup"));
    EXPECT_EQ(stash->gold, firstDamageStep - 1);
    // Now there is enough gold for the step, so an unchanged amount proves that the popup holds
    // the touch back, not the price.
    stash->gold = 1000;
    tapBuy(0, "progressLeft");
    EXPECT_EQ(stash->gold, 1000) << "the list behind the popup takes no touches";
    harness.tap("btnClose");
    harness.stepFrames(1);

    // The last step of Arsus's magazine is paid in money.
    catalogItem("weapons", 0).params[1].progress = 3;
    // The tap makes the list show the progress just written. There is gold in plenty at this
    // point, so the popup that opens is decided by the currency of the step.
    harness.tap("btnWeapons");
    tapBuy(0, "progressRight");
    EXPECT_TRUE(popupOpen("BuyMoneyPopup"));
    EXPECT_FALSE(popupOpen("BuyGoldPopup"));
}

TEST_F(ShopSceneTest, OnlyATouchThatStaysWithinFivePointsBuys) {
    stash->gold = 1000;
    open();
    // The touch point is measured once and used for both drags.
    const engine::Rect box = findNodeByName(holder(0, "progressLeft"), "btnBuy")->worldBoundingBox();
    const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    harness.dragAt(centre, {centre.x, centre.y + 6}, 6);
    EXPECT_EQ(stash->gold, 1000) << "a 6-point drag scrolls";
    // The second drag starts at the same point, so the list has to be at rest with the button
    // under it again.
    harness.stepSeconds(1);
    // 3 across and 4 up make a distance of 5 (9 + 16 = 25), just inside the limit, while the 6
    // points above were just outside it.
    harness.dragAt(centre, {centre.x + 3, centre.y + 4}, 5);
    EXPECT_EQ(stash->gold, 1000 - firstDamageStep) << "5 points is still a tap";
}

TEST_F(ShopSceneTest, HeroSubTabsCarryTheHeroesNamesAndTheBrightOneMatchesTheList) {
    open();
    EXPECT_EQ(harness.text("btn1"), "Arsus");
    EXPECT_EQ(harness.text("btn4"), "Ksenya");
    EXPECT_EQ(shop->shownCategory(), "weapons");
    EXPECT_EQ(heroTabsBright(), (std::vector<bool>{false, false, false, false})) << "every hero's weapon";
    // One row for each hero's weapon; a hero's own tab below has two, the weapon and the
    // super-attack.
    ASSERT_EQ(shop->rows().size(), 4u);

    harness.tap("btn3");
    EXPECT_EQ(shop->shownCategory(), "weapons3");
    EXPECT_EQ(heroTabsBright(), (std::vector<bool>{false, false, true, false}));
    ASSERT_EQ(shop->rows().size(), 2u);
    EXPECT_EQ(textIn(row(0), "labelNameItem"), "Opens after level 11");
    EXPECT_EQ(textIn(holder(0, "progressLeft"), "labelName"), "Damage");
    EXPECT_EQ(textIn(holder(1, "progressLeft"), "labelName"), "Power");

    harness.tap("btnSa");
    EXPECT_FALSE(harness.isVisible("btn1")) << "the sub-tabs belong to the weapons";
    harness.tap("btnWeapons");
    EXPECT_TRUE(harness.isVisible("btn1"));
    EXPECT_EQ(shop->shownCategory(), "weapons");
    // Coming back from another tab shows the weapons of all heroes again, not the hero chosen
    // before.
    EXPECT_EQ(heroTabsBright(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ShopSceneTest, EveryHeroTabsTitleReadsClearlyOnItsTabChosenOrNot) {
    RenderedStage stage;
    open();
    for (const char* chosen : {"", "btn2"}) {
        if (*chosen) {
            harness.tap(chosen);
        }
        for (int i = 1; i <= 4; ++i) {
            auto& tab = harness.findAs<engine::Button>("btn" + std::to_string(i));
            engine::TextLabel& title = tab.titleLabel();
            // What stands behind the title, in the tab's middle, drawn without it.
            const engine::Rect box = tab.worldBoundingBox();
            // The title is hidden for one drawing only, so that the pixel in the tab's middle is
            // the background and not a letter. It is shown again before the next tab is examined.
            title.setVisible(false);
            stage.draw();
            title.setVisible(true);
            const engine::Color4B behind =
                stage.pixel({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
            EXPECT_GE(RenderedStage::contrast(title.color(), {behind.r, behind.g, behind.b}), 4.5)
                << tab.name() << (*chosen ? std::string(" with ") + chosen + " chosen" : " with none chosen");
        }
    }
}

TEST_F(ShopSceneTest, TabsSlideTheChosenOneOut) {
    open();
    // Lets the opening slide finish. A chosen tab rests at x 0 and the others at 70.
    harness.stepSeconds(0.3f);
    EXPECT_EQ(harness.find("btnWeapons").position().x, 0);
    EXPECT_EQ(harness.find("btnSa").position().x, 70);
    harness.tap("btnHelpers");
    // The slide is caught on its way and then at its end. After 0.3 seconds the positions must
    // equal 0 and 70 exactly, so the movement has to finish on its target.
    harness.stepSeconds(0.15f);
    EXPECT_GT(harness.find("btnHelpers").position().x, 0) << "halfway";
    harness.stepSeconds(0.15f);
    EXPECT_EQ(harness.find("btnHelpers").position().x, 0);
    EXPECT_EQ(harness.find("btnWeapons").position().x, 70);
    EXPECT_EQ(shop->shownCategory(), "helpers");
}

TEST_F(ShopSceneTest, TheTutorialBlocksTheHeroTabsUntilTheFirstPurchase) {
    // Enough for the first damage step at 80, which is why the arrow can point at the first row.
    stash->gold = 100;
    open(true);
    // Ler's weapon (the second row) is still locked: the arrow shows the first row Arsus can pay.
    EXPECT_TRUE(shownIn(holder(0, "progressLeft"), "arrow"));
    EXPECT_FALSE(shownIn(holder(1, "progressLeft"), "arrow"));
    // Tapped before and after the purchase: the first time the list stays on all weapons, the
    // second time it changes to the hero's own.
    harness.tap("btn2");
    EXPECT_EQ(shop->shownCategory(), "weapons");

    tapBuy(0, "progressLeft");
    EXPECT_TRUE(shop->isTutorialStepDone());
    EXPECT_FALSE(shownIn(holder(0, "progressLeft"), "arrow"));
    harness.tap("btn2");
    EXPECT_EQ(shop->shownCategory(), "weapons2");
    EXPECT_EQ(heroTabsBright(), (std::vector<bool>{false, true, false, false}));

    // Only 20 gold is left after the first step and the next costs 160, so the stash is filled up
    // for the second purchase.
    stash->gold = 1000;
    harness.tap("btn1");
    tapBuy(0, "progressLeft");
    EXPECT_FALSE(shop->isTutorial()) << "a further first-parameter purchase ends the tutorial";
}

TEST_F(ShopSceneTest, TheTutorialArrowPointsAtTheSecondWeaponOnceItIsOpen) {
    struct Case {
        bool secondOpen;
        int gold;
        int arrowRow; // -1: none
    };
    // An open second weapon gets the arrow even with no gold. While it is locked the arrow goes to
    // the first row if the gold covers its step: 100 does, 79 does not, and then no row has it.
    const Case cases[] = {{true, 0, 1}, {false, 100, 0}, {false, firstDamageStep - 1, -1}};
    for (const Case& c : cases) {
        // The catalog and the gold are set before the shop is opened afresh in each pass, so each
        // case is seen as a player entering the shop would see it.
        catalogItem("weapons", 1).opened = c.secondOpen;
        stash->gold = c.gold;
        open(true);
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(shownIn(holder(index, "progressLeft"), "arrow"), index == c.arrowRow)
                << "row " << index << " with " << c.gold << " gold";
            EXPECT_FALSE(shownIn(holder(index, "progressRight"), "arrow"));
        }
    }
    harness.tap("btnSa");
    EXPECT_EQ(findNodeByName(row(0), "arrow")->isVisible(), false) << "only the weapons show it";
}

TEST_F(ShopSceneTest, BackGoesToTheMapOnce) {
    int requests = 0;
    // The handler takes the request in place of a real change of screen, so the shop stays up and
    // can be tapped a second time.
    Navigation::shared().setHandler([&requests](Navigation::Screen screen, Navigation::Transition) {
        EXPECT_EQ(screen, Navigation::Screen::Map);
        ++requests;
    });
    open();
    harness.tap("btnBack");
    harness.tap("btnBack");
    EXPECT_EQ(requests, 1);
    // The handler refers to the local counter, so it must be removed before the test returns.
    Navigation::shared().setHandler(nullptr);
}
TEST_F(ShopSceneTest, KeysReachTheBuyButtonsInTheListAndBuyAsATapDoes) {
    stash->gold = 100;
    open();
    const engine::Node* damage = findNodeByName(holder(0, "progressLeft"), "btnBuy");
    // The focus is compared by node and not by name, since each panel has a button called btnBuy.
    // The limit of 30 presses ends the search if the button is never reached.
    for (int press = 0; press < 30 && engine::FocusNavigator::shared().focused() != damage; ++press) {
        pressAction(engine::InputAction::Next);
    }
    ASSERT_EQ(engine::FocusNavigator::shared().focused(), damage);
    pressAction(engine::InputAction::Confirm);
    EXPECT_EQ(stash->gold, 100 - firstDamageStep);
    EXPECT_EQ(core->store->getValueItem("character-1", "damage"), 2);
    // The purchase leaves the focus on the same button, so Right moves on from there to the other
    // panel of the row.
    pressAction(engine::InputAction::Right); // its neighbour in the row
    EXPECT_EQ(engine::FocusNavigator::shared().focused(),
              findNodeByName(holder(0, "progressRight"), "btnBuy"));
}
