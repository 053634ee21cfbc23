/*
 * Checks the popup from creation through fade, taps and the back key to its removal, and the
 * layouts popups are built from. A popup is created as a child of the scene, is transparent until
 * showPopup fades it in, and leaves through hidePopup. Tests step frames themselves, so a fade, or
 * the freeing of a hidden popup, happens only when they ask for it. Controls are found by name
 * inside the popup's own layout, which keeps several popups apart.
 */
#include "game/popup/Popup.h"

#include "engine/scene/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextLabel.h"
#include "game/popup/findNodeByName.h"
#include "tests/game/screens/ScreenTest.h"

#include <vector>

namespace {

// The parent owns the new node; the returned pointer is borrowed and lasts as long as the tree.
engine::Node* addNamed(engine::Node& parent, const std::string& name) {
    auto node = std::make_unique<engine::Node>();
    node->setName(name);
    return parent.addChild(std::move(node));
}

} // namespace

TEST(FindNodeByName, FindsTheShallowestMatchBreadthFirstAndNeverTheRoot) {
    engine::Node root;
    root.setName("target");
    engine::Node* first = addNamed(root, "first");
    // This "target" lies three levels down under the first branch, the next one two levels down
    // under the second. A depth-first search would meet tag 3 first; breadth first gives tag 2.
    addNamed(*addNamed(*first, "deep"), "target")->setTag(3);
    addNamed(*addNamed(root, "second"), "target")->setTag(2);
    EXPECT_EQ(findNodeByName(&root, "target")->tag(), 2);
    EXPECT_EQ(findNodeByName(&root, "missing"), nullptr);
    EXPECT_EQ(findNodeByName(nullptr, "target"), nullptr);
    EXPECT_EQ(findNodeByName<engine::Button>(&root, "target"), nullptr); // not a button
}

// Takes the scene, the game core, the frame harness and the tap and click-sound helpers from
// ScreenTest.
class PopupTest : public ScreenTest {};

TEST_F(PopupTest, CreatedInvisibleCentredAndScaledThenOpaqueAfterTheFade) {
    // Set before the popup is created and different from 1, so the scale check below shows that it
    // was applied.
    core->layoutScale = 0.75f;
    Popup* popup = Popup::create("Popups/SimplePopup.csb", scene, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), scene);
    engine::Node* layout = popup->getPopup();
    EXPECT_EQ(layout->opacity(), 0);
    EXPECT_EQ(layout->scaleX(), 0.75f);
    // Half of the 1920 design width; with the anchor at 0.5 the layout's middle lies there.
    EXPECT_EQ(layout->position().x, 960);
    EXPECT_EQ(layout->anchorPoint().x, 0.5f);

    popup->showPopup();
    // Seventeen frames of 1/60 s are about 0.283 s, just short of the 0.3 s fade, so the opacity
    // must be strictly between its ends.
    harness.stepFrames(17);
    EXPECT_GT(layout->opacity(), 0);
    EXPECT_LT(layout->opacity(), 255);
    harness.stepFrames(1); // 0.3 s
    EXPECT_EQ(layout->opacity(), 255);
}

TEST_F(PopupTest, StandardButtonsRunTheirCallbacksAfterTheClickSound) {
    // One combination of wired callbacks and what tapping both buttons must then give.
    struct Case {
        bool confirm, close;
        int expectedConfirms, expectedCloses;
        bool descriptionShown;
    };
    for (const Case& c : std::vector<Case>{{true, true, 1, 1, true},
                                           {true, false, 1, 0, true},
                                           {false, true, 0, 1, true},
                                           {false, false, 0, 0, false}}) {
        int confirms = 0;
        int closes = 0;
        Popup* popup =
            Popup::create("Popups/SimplePopup.csb", scene,
                          c.confirm ? Popup::Callback([&](Popup*) { ++confirms; }) : nullptr,
                          c.close ? Popup::Callback([&](Popup*) { ++closes; }) : nullptr, "Ready?");
        popup->showPopup();
        harness.stepFrames(18);
        // Click sounds add up over the cases, so each case counts from its own start.
        const int soundsBefore = clickSounds();
        tapIn(popup->getPopup(), "btnConfirm");
        // Both buttons are tapped whichever is wired. With only confirm given, close runs nothing
        // but still clicks, which makes two sounds.
        tapIn(popup->getPopup(), "btnClose");
        EXPECT_EQ(confirms, c.expectedConfirms);
        EXPECT_EQ(closes, c.expectedCloses);
        // With no callback at all nothing is wired, so not even the click sounds.
        EXPECT_EQ(clickSounds() - soundsBefore, c.confirm || c.close ? 2 : 0);
        auto* label = findNodeByName<engine::TextLabel>(popup->getPopup(), "labelDescription");
        // The description is passed in every case, but it is set only when at least one callback
        // is given.
        EXPECT_EQ(label->text(), c.descriptionShown ? "Ready?" : "");
        // Removes this case's popup so that it does not lie in the scene with the next one.
        popup->hidePopup();
        harness.stepFrames(1);
    }
}

TEST_F(PopupTest, ConfirmTitleIsALocalizationKeyOrTheLayoutsOwn) {
    auto titleOf = [&](const std::string& confirmTitle) {
        Popup* popup = Popup::create(
            "Popups/SimplePopup.csb", scene, [](Popup*) {}, nullptr, "", confirmTitle);
        return findNodeByName<engine::Button>(popup->getPopup(), "btnConfirm")->titleText();
    };
    EXPECT_EQ(titleOf("btn-ok"), "OK");
    EXPECT_EQ(titleOf(""), "Yes"); // the layout's "btn-yes"
}

TEST_F(PopupTest, HidePopupRemovesItFirstAndThenRunsTheHiddenCallback) {
    Popup* popup = Popup::create("Popups/SimplePopup.csb", scene, nullptr, [](Popup* p) { p->hidePopup(); });
    bool parentlessWhenTold = false;
    // The callback reads the popup after it has left the scene. That works because a hidden popup
    // is freed at the end of the frame and not inside hidePopup.
    popup->setHiddenCallback([&] { parentlessWhenTold = popup->parent() == nullptr; });
    // showPopup was not called: the button answers while the popup is still transparent.
    tapIn(popup->getPopup(), "btnClose");
    EXPECT_TRUE(parentlessWhenTold);
    EXPECT_EQ(findNodeByName(scene, "SimplePopup"), nullptr);
    harness.stepFrames(1); // freed at the end of the frame
}

TEST_F(PopupTest, WhileShownNoTouchReachesWhatLiesBehindIt) {
    // A button behind the popup covering the whole design area, and one added after it (in front).
    int behindClicks = 0;
    auto behind = std::make_unique<engine::Button>();
    behind->setContentSize({1920, 1080});
    behind->setClickCallback([&] { ++behindClicks; });
    scene->addChild(std::move(behind));
    int closes = 0;
    Popup* popup = Popup::create("Popups/SimplePopup.csb", scene, nullptr, [&](Popup*) { ++closes; });
    popup->showPopup();
    // Longer than the 0.3 s fade, so the popup is fully shown before the touches.
    harness.stepSeconds(0.5f);

    harness.tapAt({20, 20});   // outside the panel
    harness.tapAt({960, 540}); // on the panel, between its controls
    harness.dragAt({20, 20}, {1900, 1060});
    EXPECT_EQ(behindClicks, 0);
    tapIn(popup->getPopup(), "btnClose"); // the popup's own controls still answer
    EXPECT_EQ(closes, 1);

    popup->hidePopup();
    harness.stepFrames(1);
    // The same point as the first tap above. It now reaches the button, so it was the popup that
    // kept the earlier touches away.
    harness.tapAt({20, 20});
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(PopupTest, TheBackKeyPressesTheNewestPopupsWayOut) {
    bool screenHeard = false;
    // The scene is the key under which the listener is removed below. That must happen before the
    // test returns, as the callback writes to a local variable.
    engine::BackButton::addListener(scene, [&] { screenHeard = true; });
    std::vector<std::string> closed;
    auto closeAs = [&](const std::string& name) {
        // The name is copied because the parameter is gone once closeAs returns; `closed` outlives
        // the popups' use of it and is captured by reference.
        return [&closed, name](Popup* popup) {
            closed.push_back(name);
            popup->hidePopup();
        };
    };
    Popup::create("Popups/SimplePopup.csb", scene, nullptr, closeAs("older"))->showPopup();
    Popup::create("Popups/SimplePopup.csb", scene, nullptr, closeAs("newer"))->showPopup();
    // A popup with no way out wired stays open and keeps the key from the screen behind it.
    Popup* gift = Popup::create("Popups/DailyPopup.csb", scene, nullptr, nullptr);
    // Counted before the press that the gift popup swallows, so the total of 2 below also shows
    // that this press made no sound.
    const int soundsBefore = clickSounds();
    engine::BackButton::press();
    EXPECT_TRUE(closed.empty());
    gift->hidePopup();

    engine::BackButton::press();
    engine::BackButton::press();
    EXPECT_EQ(closed, (std::vector<std::string>{"newer", "older"}));
    EXPECT_EQ(clickSounds() - soundsBefore, 2); // as a touch on the button
    EXPECT_FALSE(screenHeard);
    // With all three popups hidden, the key reaches the screen's listener.
    engine::BackButton::press();
    EXPECT_TRUE(screenHeard);
    engine::BackButton::removeListener(scene);
    harness.stepFrames(1);
}

TEST_F(PopupTest, ALayoutThatCannotBeReadGivesNoPopup) {
    EXPECT_EQ(Popup::create("Popups/NoSuchPopup.csb", scene, nullptr, nullptr), nullptr);
    // A failed create must not leave a half-built popup attached to the scene.
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(PopupTest, ALongDescriptionIsShrunkToTheWidthOfItsBox) {
    const std::string longText(200, 'w');
    Popup* popup = Popup::create(
        "Popups/SimplePopup.csb", scene, [](Popup*) {}, nullptr, longText);
    auto* label = findNodeByName<engine::TextLabel>(popup->getPopup(), "labelDescription");
    EXPECT_EQ(label->text(), longText); // the text itself is unchanged
    // Drawn at the largest tenth of a point that fits.
    const float room = label->parent()->contentSize().width;
    EXPECT_LE(label->contentSize().width * label->scaleX(), room);
    // The lower bound catches a text shrunk further than needed, which the check above would let
    // through.
    EXPECT_GT(label->contentSize().width * label->scaleX(), room * 0.99f);
}

// Every layout a screen opens holds every control that screen looks up (read in strict mode).
TEST_F(PopupTest, EveryPopupLayoutHoldsItsControls) {
    const std::vector<std::string> item = {
        "ImageItemPlaceholder", "labelCountRes", "iconResGold", "iconResMoney",
        "labelDescription",     "labelPrice",    "iconPrice",   "btnBuyItem"};
    const std::vector<std::string> gift = {"labelDay", "labelDescription", "iconPlaceholder", "shineNode",
                                           "btnGift"};
    // What one layout file must hold. `controls` and `groups` are searched from the root, `inner`
    // from each group's node.
    struct Expected {
        std::string file;
        std::vector<std::string> controls;
        std::vector<std::string> groups; // each must hold `inner`
        std::vector<std::string> inner;
    };
    const std::vector<Expected> layouts = {
        {"Popups/SimplePopup.csb", {"btnConfirm", "btnClose", "labelDescription"}, {}, {}},
        {"Popups/EnergyPopup.csb", {"btnConfirm", "btnClose", "labelDescription", "btnAdvsEnergy"}, {}, {}},
        {"Popups/RebornPopup.csb", {"btnConfirm", "btnClose", "labelDescription", "labelTimer"}, {}, {}},
        {"Popups/BuyGoldPopup.csb", {"btnClose"}, {"item1", "item2", "item3"}, item},
        {"Popups/BuyMoneyPopup.csb", {"btnClose"}, {"item1", "item2", "item3"}, item},
        {"Popups/DailyPopup.csb",
         {"labelTitle", "giftsContainer", "touchBoxOutPopup"},
         {"gift1", "gift2", "gift3", "gift4", "gift5"},
         gift},
    };
    for (const Expected& expected : layouts) {
        auto root = engine::LayoutReader::load(expected.file);
        for (const std::string& name : expected.controls) {
            EXPECT_NE(findNodeByName(root.get(), name), nullptr) << expected.file << ": " << name;
        }
        for (const std::string& group : expected.groups) {
            engine::Node* node = findNodeByName(root.get(), group);
            // Stops here because a search from a null node finds nothing, and every inner control
            // would be reported missing as well.
            ASSERT_NE(node, nullptr) << expected.file << ": " << group;
            for (const std::string& name : expected.inner) {
                // Searching from the group matters: from the root, a "labelPrice" in "item1" would
                // hide its absence in "item2".
                EXPECT_NE(findNodeByName(node, name), nullptr)
                    << expected.file << ": " << group << "/" << name;
            }
        }
    }
    // The loaded tree is a temporary that lives to the end of this expression, so the children are
    // counted before it is freed. The count also rules out a sixth gift, which the name lookups
    // above would not notice.
    EXPECT_EQ(findNodeByName(engine::LayoutReader::load("Popups/DailyPopup.csb").get(), "giftsContainer")
                  ->childCount(),
              5u);
}
