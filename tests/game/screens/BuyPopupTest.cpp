/*
 * Opens the gold and the money purchase popup on the test scene, taps their buy buttons and
 * compares the stash before and after. A tap sends a purchase to the sandbox store, whose answer
 * arrives on a later frame, so the tests step frames between buying and checking. The answer comes
 * back through the shared IapHelper, which credits the stash and tells the open popup through
 * onPurchaseSuccess. The last two tests reach the popups through the resource bar, one of them
 * with a battle running.
 */
#include "ScreenTest.h"
#include "engine/platform/SandboxOverlay.h"
#include "engine/platform/SceneSandboxOverlay.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/model/LevelManager.h"
#include "game/data/Stash.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/BuyGoldPopup.h"
#include "game/screens/BuyMoneyPopup.h"
#include "game/screens/ResourcesUI.h"
#include "game/services/IapHelper.h"

#include <vector>

namespace {

// The texts as the labels show them, so the price carries its decimal comma.
struct Offer {
    std::string amount;
    std::string price;
};

} // namespace

class BuyPopupTest : public ScreenTest {
protected:
    // Searches under the popup's own node for item1 to item3, so pack counts from 1.
    engine::Node* item(BuyPopup& popup, int pack) {
        return findNodeByName(popup.getPopup()->getPopup(), "item" + std::to_string(pack));
    }
    // Each item has its own btnBuyItem, so the tap is aimed inside the item and not at the first
    // button of that name in the scene.
    void buy(BuyPopup& popup, int pack) { tapIn(item(popup, pack), "btnBuyItem"); }
    bool isOpen(const std::string& layoutName) const { return findNodeByName(scene, layoutName) != nullptr; }
};

TEST_F(BuyPopupTest, ItemsShowTheirPacksPicturesPricesAndCurrency) {
    struct Kind {
        // Both open functions return their own popup type; the common base pointer lets one loop
        // check the two kinds.
        std::function<BuyPopup*()> open;
        std::string picturePrefix, shownIcon, hiddenIcon;
        engine::Color3B priceColour;
        std::vector<Offer> offers;
    };
    const std::vector<Kind> kinds = {
        {[&] { return BuyGoldPopup::open(scene); },
         "Interface/Popups/Gold",
         "iconResGold",
         "iconResMoney",
         {255, 255, 255},
         {{"2600", "0,99"}, {"5200", "1,99"}, {"14300", "4,99"}}},
        {[&] { return BuyMoneyPopup::open(scene); },
         "Interface/Popups/Money",
         "iconResMoney",
         "iconResGold",
         {255, 255, 0},
         {{"40", "1,99"}, {"110", "4,99"}, {"240", "9,99"}}},
    };
    for (const Kind& kind : kinds) {
        BuyPopup* popup = kind.open();
        ASSERT_NE(popup, nullptr);
        for (int pack = 1; pack <= 3; ++pack) {
            engine::Node* node = item(*popup, pack);
            // Packs count from 1 and the offers from 0: pack 3 of gold is offers[2], 14300 for
            // 4,99.
            const Offer& offer = kind.offers[pack - 1];
            auto* placeholder = findNodeByName(node, "ImageItemPlaceholder");
            // The child count is asserted first because the next line takes children()[0].
            ASSERT_EQ(placeholder->childCount(), 1u);
            auto* picture = dynamic_cast<engine::Sprite*>(placeholder->children()[0].get());
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->picture(), kind.picturePrefix + std::to_string(pack) + ".png");
            EXPECT_EQ(findNodeByName<engine::TextLabel>(node, "labelCountRes")->text(), offer.amount);
            EXPECT_EQ(findNodeByName<engine::TextLabel>(node, "labelPrice")->text(), offer.price);
            EXPECT_EQ(findNodeByName<engine::TextLabel>(node, "labelDescription")->text(), "");
            EXPECT_TRUE(findNodeByName(node, kind.shownIcon)->isVisible());
            EXPECT_FALSE(findNodeByName(node, kind.hiddenIcon)->isVisible());
            const engine::Color3B colour = findNodeByName(node, "iconPrice")->color();
            // White and yellow differ in blue alone, 255 against 0, so this one channel tells the
            // two price colours apart.
            EXPECT_EQ(colour.b, kind.priceColour.b);
        }
        popup->close();
        harness.stepFrames(1);
    }
}

TEST_F(BuyPopupTest, ASuccessCreditsThePackAndClosesThenRunsTheCloseHandler) {
    const int gold = stash->gold;
    BuyGoldPopup* popup = BuyGoldPopup::open(scene);
    bool closedFirst = false;
    // The handler looks for the popup while it runs itself; closedFirst becomes true only if the
    // popup has already left the scene by then.
    popup->closeHandler = [&] { closedFirst = !isOpen("BuyGoldPopup"); };
    buy(*popup, 2);
    EXPECT_EQ(popup->selectedPack, 2);
    EXPECT_EQ(stash->gold, gold); // the store answers on the next frame
    harness.stepFrames(1);
    EXPECT_EQ(stash->gold, gold + 5200);
    EXPECT_TRUE(closedFirst);
    // An empty callback shows that the closed popup has taken its handler off the shared helper,
    // which outlives it.
    EXPECT_FALSE(IapHelper::getInstance()->onPurchaseSuccess);

    const int money = stash->money;
    BuyMoneyPopup* moneyPopup = BuyMoneyPopup::open(scene);
    buy(*moneyPopup, 3);
    harness.stepFrames(1);
    EXPECT_EQ(stash->money, money + 240);
    EXPECT_FALSE(isOpen("BuyMoneyPopup"));
}

TEST_F(BuyPopupTest, ARefusedOrFailedPurchaseCreditsNothingAndStaysOpen) {
    for (auto answer : {engine::SandboxAnswer::Refuse, engine::SandboxAnswer::Fail}) {
        // The second argument is the store's answer; it changes with the loop while the first
        // stays at Approve.
        useServices(engine::SandboxAnswer::Approve, answer);
        const int money = stash->money;
        BuyMoneyPopup* popup = BuyMoneyPopup::open(scene);
        buy(*popup, 1);
        // One frame more than an approved purchase needs, so a late credit would show in the next
        // check.
        harness.stepFrames(2);
        EXPECT_EQ(stash->money, money);
        EXPECT_TRUE(isOpen("BuyMoneyPopup"));
        popup->close();
        harness.stepFrames(1);
    }
}

// The store's answer names the product bought; that, not the button touched last, is credited.
TEST_F(BuyPopupTest, TheDeliveredProductDecidesWhatIsCredited) {
    // The expected change of each currency for one delivered product name.
    struct Case {
        std::string product;
        int goldAdded, moneyAdded;
    };
    // Gold packs are sold under Money names and money packs under Bonus names: Money3 brings 14300
    // gold and Bonus2 brings 110 money. Gold1 has no known prefix and Money has no pack number, so
    // both credit nothing.
    for (const Case& c :
         std::vector<Case>{{"Money3", 14300, 0}, {"Bonus2", 0, 110}, {"Gold1", 0, 0}, {"Money", 0, 0}}) {
        const int gold = stash->gold;
        const int money = stash->money;
        BuyGoldPopup* popup = BuyGoldPopup::open(scene);
        // Differs on purpose from the delivered Money3: if the selected pack decided, the gold
        // would grow by 2600 and not by 14300.
        popup->selectedPack = 1;
        // The answer is handed to the helper directly, with no tap and no store in between, so
        // that names no button sells can be tried too.
        IapHelper::getInstance()->onSuccess({c.product});
        EXPECT_EQ(stash->gold - gold, c.goldAdded) << c.product;
        EXPECT_EQ(stash->money - money, c.moneyAdded) << c.product;
        EXPECT_FALSE(isOpen("BuyGoldPopup")) << c.product; // closes whatever was credited
        harness.stepFrames(1);
    }
}

// Two packs bought before the store answers, and the popup closed before it does: the purchase wrapper
// pays both, once each; the popup only showed them.
TEST_F(BuyPopupTest, EveryApprovedPurchaseIsPaidOnceEvenAfterThePopupIsGone) {
    BuyGoldPopup* popup = BuyGoldPopup::open(scene);
    buy(*popup, 1);
    buy(*popup, 2);
    harness.tap("btnClose");
    // Read after the close and before the next frame, while both purchases still wait for their
    // answer.
    const int gold = stash->gold;
    harness.stepFrames(1); // the successes arrive after the close
    EXPECT_EQ(stash->gold, gold + 2600 + 5200);
    // Further frames would bring a second payment if an answer were handled twice; the sum stays
    // at 2600 + 5200 = 7800.
    harness.stepFrames(3);
    EXPECT_EQ(stash->gold, gold + 2600 + 5200);

    // A scene that goes away takes its popup's handler with it.
    BuyGoldPopup::open(scene);
    // Makes sure a handler is there to lose; without it the last check would pass for nothing.
    ASSERT_TRUE(IapHelper::getInstance()->onPurchaseSuccess);
    harness.start(std::make_unique<engine::Scene>());
    // The old scene goes with this frame, and its popup with it.
    harness.stepFrames(1);
    EXPECT_FALSE(IapHelper::getInstance()->onPurchaseSuccess);
}

TEST_F(BuyPopupTest, TheSandboxStoreAsksToConfirmTheProduct) {
    // With the answer Ask the store puts its question on this overlay, so it is installed before
    // the first purchase.
    engine::SandboxOverlay::install(std::make_shared<engine::SceneSandboxOverlay>());
    useServices(engine::SandboxAnswer::Approve, engine::SandboxAnswer::Ask);
    const int gold = stash->gold;
    BuyGoldPopup* popup = BuyGoldPopup::open(scene);
    buy(*popup, 1);
    // The question names the store's product and not the currency: gold pack 1 is Money1.
    EXPECT_EQ(harness.text(engine::SceneSandboxOverlay::productNameLabel), "Buy Money1?");
    harness.tap(engine::SceneSandboxOverlay::cancelName);
    harness.stepFrames(1);
    // The overlay has to be gone after a cancel, while the popup stays open for another try; the
    // same popup then buys pack 3.
    EXPECT_EQ(harness.tryFind(engine::SceneSandboxOverlay::purchaseName), nullptr);
    EXPECT_EQ(stash->gold, gold);
    EXPECT_TRUE(isOpen("BuyGoldPopup"));

    buy(*popup, 3);
    harness.tap(engine::SceneSandboxOverlay::confirmName);
    harness.stepFrames(1);
    EXPECT_EQ(stash->gold, gold + 14300);
    EXPECT_FALSE(isOpen("BuyGoldPopup"));
    // The overlay is installed for the whole program, so it is taken out again before the next
    // test.
    engine::SandboxOverlay::install(nullptr);
}

TEST_F(BuyPopupTest, TheResourceBarOpensThePurchasePopups) {
    addResourceBar();
    ResourcesUI bar(scene);
    harness.tap("btnGold");
    EXPECT_TRUE(isOpen("BuyGoldPopup"));
    // The gold popup is closed before the other button is tapped, so that the second popup opens
    // over a free bar.
    harness.tap("btnClose");
    harness.tap("btnMoney");
    EXPECT_TRUE(isOpen("BuyMoneyPopup"));
}

TEST_F(BuyPopupTest, TheGoldPopupPausesARunningBattleUntilItCloses) {
    addResourceBar();
    ResourcesUI bar(scene);
    LevelManager& battle = *core->levelManager;
    levelInfoStuct level;
    level.name = "level_1";
    level.number = 1;
    // One wave with one enemy and one character are enough: the test needs a battle that runs, not
    // one that is fought.
    level.waves = {{1}};
    level.characters = {1};
    battle.battlefieldSize = {1920, 900};
    battle.initLevel(level, false);
    battle.startGame();
    // Without this check a battle that was paused from the start would pass the test.
    ASSERT_FALSE(battle.levelPaused);

    harness.tap("btnGold");
    // Two flags have to move together, the level manager's and the core's; closing the popup
    // clears both.
    EXPECT_TRUE(battle.levelPaused);
    EXPECT_TRUE(core->gamePaused);
    harness.tap("btnClose");
    EXPECT_FALSE(battle.levelPaused);
    EXPECT_FALSE(core->gamePaused);
    battle.stopGame();
}
