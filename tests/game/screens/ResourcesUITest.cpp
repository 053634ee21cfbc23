/*
 * Builds a resource bar over the test scene and checks what it draws and what its energy button
 * leads to. A test sets balances in the stash, taps or steps the harness, then looks up labels,
 * gauge and popups by node name. The energy path runs from the button to a popup, and from there
 * to a refill paid in money or to a video whose reward arrives on a later frame. The video tests
 * share two stored settings, the videos left and the start of the window, and move the harness
 * clock across the end of that window.
 */
#include "game/screens/ResourcesUI.h"

#include "ScreenTest.h"
#include "engine/platform/SandboxOverlay.h"
#include "engine/platform/SceneSandboxOverlay.h"
#include "engine/scene/TextMetrics.h"
#include "engine/ui/LoadingBar.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/popup/findNodeByName.h"
#include "game/services/AdHelper.h"

#include <vector>

namespace {

// Every text is 100 points wide.
class FixedWidthText : public engine::TextMetrics {
public:
    engine::Size measure(const std::string&, const std::string&, float fontSize) const override {
        // The height follows the font size, so only the width is fixed, whatever the text or font.
        return {100, fontSize};
    }
};

// Length of the video window, counted from its first video. The tests probe one second before its
// end and the end itself.
constexpr std::int64_t windowSeconds = 14440;

} // namespace

class ResourcesUITest : public ScreenTest {
protected:
    // The controls go into the scene first, because the bar is handed nothing but the scene to
    // work on.
    ResourcesUITest() {
        addResourceBar();
        bar = std::make_unique<ResourcesUI>(scene);
    }
    // Text metrics are installed globally, so those put in by a test are taken out with the
    // fixture.
    ~ResourcesUITest() override { engine::TextMetrics::install(nullptr); }

    // Null while no popup is in the scene, so tests use it for both the open and the closed state.
    engine::Node* energyPopup() const { return findNodeByName(scene, "EnergyPopup"); }
    bool videoOffered() const { return harness.isVisible("btnAdvsEnergy"); }
    // The default of -1 keeps a count that was never written apart from a count of zero.
    int videosLeft() { return harness.settings().getInt("count_ads_x2_score", -1); }
    // Opens the energy popup with one energy unit short and lets it fade in.
    void openEnergyPopup() {
        // Seven of eight matters twice: a full gauge would open no popup, and a two-unit video
        // reward has to be capped at eight.
        stash->energy = 7;
        harness.tap("btnEnergy");
        harness.stepSeconds(0.3f);
        ASSERT_NE(energyPopup(), nullptr);
    }
    void closeEnergyPopup() {
        harness.tap("btnClose");
        // The popup is gone after this frame. A video end still pending is delivered in it too,
        // which the late-video test relies on.
        harness.stepFrames(1);
    }

    // Held by pointer so that a test can destroy the bar while the scene lives on. Otherwise it
    // goes before the harness, which belongs to the base class.
    std::unique_ptr<ResourcesUI> bar;
};

TEST_F(ResourcesUITest, DrawsTheBalancesAndWidensEachBackgroundToItsLabel) {
    engine::TextMetrics::install(std::make_shared<FixedWidthText>());
    stash->gold = 2600;
    stash->money = 40;
    stash->energy = 5;
    bar->updateResource();
    EXPECT_EQ(harness.text("labelGold"), "2600");
    EXPECT_EQ(harness.text("labelMoney"), "40");
    EXPECT_EQ(harness.percent("energyBar"), 62); // 5 / 8, truncated
    EXPECT_EQ(harness.text("countEnergy"), "5");
    for (const char* name : {"bgGold", "bgMoney"}) {
        engine::Node& background = harness.find(name);
        EXPECT_EQ(background.contentSize().width, 245) << name; // label 100 + 145
        EXPECT_EQ(background.contentSize().height, 80) << name;
        // The plus picture follows the right edge: its x equals the new width of the background.
        EXPECT_EQ(findNodeByName(&background, "imagePlus")->position().x, 245) << name;
    }
}

TEST_F(ResourcesUITest, TheStashRedrawsTheBarThatWasBuiltLast) {
    // No updateResource() call here: the change in the stash alone has to reach the label through
    // the callback.
    stash->addGold(5);
    EXPECT_EQ(harness.text("labelGold"), std::to_string(stash->gold));

    // A newer bar takes the slots over; the older one going away leaves them to it.
    auto newer = std::make_unique<ResourcesUI>(scene);
    // The older bar goes after the newer one has taken the callbacks. If its destructor emptied
    // them regardless of who holds them, the next two checks would fail.
    bar.reset();
    ASSERT_TRUE(stash->onStashChanged);
    ASSERT_TRUE(stash->onEnergyTick);
    stash->addGold(5);
    EXPECT_EQ(harness.text("labelGold"), std::to_string(stash->gold));
    // This bar does hold the callbacks, so its end must leave both empty.
    newer.reset();
    EXPECT_FALSE(stash->onStashChanged);
    EXPECT_FALSE(stash->onEnergyTick);
    stash->addGold(5); // reaches no bar
}

TEST_F(ResourcesUITest, TimeToTheNextEnergyUnitInMinutesAndSeconds) {
    // Fractions are dropped and seconds are not padded: 65.9 becomes 65, which is 1 minute and 5
    // seconds, and 845 is 14 * 60 + 5. Zero and negative times give an empty text.
    const std::vector<std::pair<float, std::string>> cases = {
        {65.9f, "Next energy in 1 : 5"},
        {845.0f, "Next energy in 14 : 5"},
        {900.0f, "Next energy in 15 : 0"},
        {0.0f, ""},
        {-1.0f, ""},
    };
    stash->energy = 3;
    for (const auto& [seconds, text] : cases) {
        bar->updateProgressEnergy(seconds);
        EXPECT_EQ(harness.text("timeEnergy"), text) << seconds;
        EXPECT_EQ(harness.text("countEnergy"), "3");
    }
}

TEST_F(ResourcesUITest, ShowAndHideTheGoldAndMoneyGroups) {
    bar->hideResource();
    EXPECT_FALSE(harness.isVisible("nodeGold"));
    EXPECT_FALSE(harness.isVisible("nodeMoney"));
    bar->showResource();
    EXPECT_TRUE(harness.isVisible("labelGold"));
    EXPECT_TRUE(harness.isVisible("labelMoney"));
}

TEST_F(ResourcesUITest, TheEnergyButtonOpensNothingWhileEnergyIsFull) {
    stash->energy = 8;
    harness.tap("btnEnergy");
    EXPECT_EQ(energyPopup(), nullptr);
    // The click shows that the touch reached the button, so the popup is missing by the bar's
    // decision and not through a missed tap.
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ResourcesUITest, ARefillCostsEightMoneyAndFillsTheGauge) {
    openEnergyPopup();
    EXPECT_EQ(harness.text("labelDescription"), Localization::getInstance()->trans("message-energy", "", ""));
    // One short of the price, so the tap must change neither balance.
    stash->money = 7;
    harness.tap("btnConfirm");
    EXPECT_EQ(stash->energy, 7);
    EXPECT_EQ(stash->money, 7);
    EXPECT_NE(energyPopup(), nullptr); // stays open, no message

    stash->money = 8;
    // Puts a countdown on the label first, so that the empty text after the refill shows it was
    // cleared.
    bar->updateProgressEnergy(300);
    harness.tap("btnConfirm");
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(stash->money, 0);
    EXPECT_EQ(harness.text("timeEnergy"), "");
    EXPECT_EQ(harness.percent("energyBar"), 100);
    EXPECT_EQ(energyPopup(), nullptr);
}

TEST_F(ResourcesUITest, EnergyVideosThreePerWindowThroughThePopup) {
    // Read before the first video, since the stored window start is compared with it after the
    // clock has moved on.
    const std::int64_t start = harness.clock().now();
    for (int watched = 0; watched < 3; ++watched) {
        // A finished video closes the popup, so each round opens it again, which also puts the
        // energy back to 7.
        openEnergyPopup();
        ASSERT_TRUE(videoOffered()) << watched; // a fresh install offers one at once
        harness.tap("btnAdvsEnergy");
        harness.stepFrames(1);                  // the sandbox reports the end on the next frame
        EXPECT_EQ(stash->energy, 8) << watched; // 7 + 2, capped
        EXPECT_EQ(energyPopup(), nullptr) << watched;
        EXPECT_EQ(videosLeft(), 2 - watched);
        harness.clock().advance(60);
    }
    EXPECT_EQ(harness.settings().getInt("time_first_show_ads_x2_score", -1), start); // at the first only

    openEnergyPopup();
    EXPECT_FALSE(videoOffered());
    closeEnergyPopup();
    // The window runs from the first video, not the last: at start + 14439 nothing is offered, at
    // start + 14440 a video is.
    harness.clock().set(start + windowSeconds - 1);
    openEnergyPopup();
    EXPECT_FALSE(videoOffered());
    closeEnergyPopup();
    harness.clock().set(start + windowSeconds);
    openEnergyPopup();
    EXPECT_TRUE(videoOffered());
    // Opening the popup has already restored the count, before another video is watched.
    EXPECT_EQ(videosLeft(), 3);
}

TEST_F(ResourcesUITest, TheWindowRefillIsWrittenEvenWithNoVideoReady) {
    // Writes the used-up state straight into the settings: no videos left and a window that starts
    // now.
    harness.settings().setInt("count_ads_x2_score", 0);
    harness.settings().setInt("time_first_show_ads_x2_score", static_cast<int>(harness.clock().now()));
    useServices(engine::SandboxAnswer::Fail, engine::SandboxAnswer::Approve); // no video ever ready
    harness.clock().advance(windowSeconds);
    openEnergyPopup();
    EXPECT_FALSE(videoOffered());
    EXPECT_EQ(videosLeft(), 3);
}

TEST_F(ResourcesUITest, AVideoThatEndsAfterThePopupClosedStillGivesTheEnergy) {
    openEnergyPopup();
    // No frame is stepped between this tap and the closing, so the reward is still pending when
    // the popup goes.
    harness.tap("btnAdvsEnergy");
    closeEnergyPopup(); // the video's end arrives in this frame, after the popup has gone
    EXPECT_EQ(energyPopup(), nullptr);
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(videosLeft(), 2);

    // Once the bar is gone, a video reaches nobody.
    bar.reset();
    // The ad helper is a singleton that outlives the bar, so a callback left behind would lead to
    // a destroyed object.
    EXPECT_FALSE(AdHelper::getInstance()->onVideoFinished);
}

TEST_F(ResourcesUITest, ARefusedVideoGivesNothingAndLeavesThePopupOpen) {
    useServices(engine::SandboxAnswer::Refuse, engine::SandboxAnswer::Approve);
    openEnergyPopup();
    harness.tap("btnAdvsEnergy");
    // Leaves ample time for a late reward, so unchanged energy means that none came.
    harness.stepSeconds(5);
    EXPECT_EQ(stash->energy, 7);
    EXPECT_NE(energyPopup(), nullptr);
}

TEST_F(ResourcesUITest, TheSandboxVideoCountsDownOverTheSceneAndThenPays) {
    engine::SandboxOverlay::install(std::make_shared<engine::SceneSandboxOverlay>());
    // With Ask the video plays in the overlay and takes simulated seconds, instead of ending on
    // the next frame.
    useServices(engine::SandboxAnswer::Ask, engine::SandboxAnswer::Approve);
    openEnergyPopup();
    harness.tap("btnAdvsEnergy");
    EXPECT_TRUE(harness.isVisible(engine::SceneSandboxOverlay::videoName));
    EXPECT_EQ(harness.text(engine::SceneSandboxOverlay::countdownName), "The video ends in 3 s");
    harness.tap("btnClose"); // the video takes every touch
    EXPECT_NE(energyPopup(), nullptr);
    // Half a second of the three is left here, and the countdown shows it rounded up to 1.
    harness.stepSeconds(2.5f);
    EXPECT_EQ(harness.text(engine::SceneSandboxOverlay::countdownName), "The video ends in 1 s");
    EXPECT_EQ(stash->energy, 7);
    harness.stepSeconds(0.5f);
    // One more frame for the end of the video to arrive and its nodes to leave the scene.
    harness.stepFrames(1);
    EXPECT_EQ(harness.tryFind(engine::SceneSandboxOverlay::videoName), nullptr);
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(energyPopup(), nullptr);
    engine::SandboxOverlay::install(nullptr);
}
