/*
 * Checks the harness that drives a whole scene in tests: it starts a scene, taps and drags
 * controls by name, steps frames and reads back what the widgets show. SampleScene supplies a real
 * layout with one wired button and counters for clicks and frames. The harness also puts a
 * settable clock and its own settings store behind the shared accessors, so engine code sees them
 * without being told.
 */
#include "engine/testing/SceneHarness.h"

#include "engine/base/AssetFiles.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A dialog screen as the game builds one: its layout, a looping timeline, buttons wired by name.
class SampleScene : public Scene {
public:
    SampleScene() {
        Node* layout = addChild(LayoutReader::load("Popups/SamplePopup.csb"));
        layout->setPosition(560, 290);
        if (auto* confirm = dynamic_cast<Button*>(layout->findDescendantByName("btnConfirm"))) {
            // Capturing the bare layout pointer works because the callback is stored in a button
            // inside that same layout and goes away with it.
            confirm->setClickCallback([this, layout] {
                ++confirms;
                dynamic_cast<LoadingBar&>(*layout->findDescendantByName("progressEnergy")).setPercent(100);
                // Hiding is an action, not a direct call, so the label disappears only when the
                // next frame runs.
                layout->findDescendantByName("labelTitle")->runAction(actions::hide());
            });
        }
        scheduleUpdate();
    }
    void update(float) override { ++frames; }

    int confirms = 0;
    int frames = 0;
};

class SceneHarnessTest : public ::testing::Test {
protected:
    // The sample layout of the widget tests.
    SceneHarnessTest() { AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES "/../../ui/fixtures"); }
    // Built before the constructor body sets the asset root, so layouts can be loaded only from
    // the test bodies onwards.
    SceneHarness harness;
};

} // namespace

TEST_F(SceneHarnessTest, TapsControlsByNameAndReadsWhatTheyShow) {
    SampleScene* scene = harness.start(std::make_unique<SampleScene>());
    EXPECT_EQ(harness.text("labelTitle"), "Energy");
    EXPECT_EQ(harness.text("btnConfirm"), "ok");
    EXPECT_EQ(harness.percent("progressEnergy"), 62.5f);
    EXPECT_TRUE(harness.isVisible("labelTitle"));

    harness.tap("btnConfirm");
    EXPECT_EQ(scene->confirms, 1);
    EXPECT_EQ(harness.percent("progressEnergy"), 100);
    harness.stepFrames(1);
    EXPECT_FALSE(harness.isVisible("labelTitle"));

    harness.tap("btnClose"); // dimmed and without a callback: nothing happens
    EXPECT_EQ(scene->confirms, 1);
    EXPECT_THROW(harness.tap("btnMissing"), HarnessError);
    // The label exists but has no percentage: a control of the wrong kind raises the same error as
    // a missing name.
    EXPECT_THROW(harness.percent("labelTitle"), HarnessError);
}

TEST_F(SceneHarnessTest, AButtonMayReplaceItsOwnSceneThroughAFade) {
    harness.start(std::make_unique<SampleScene>());
    int replacements = 0;
    // The layout delivers this button dimmed and without a callback, and a dimmed button ignores
    // taps, so both have to be set up first.
    harness.findAs<Button>("btnClose").setBright(true);
    harness.findAs<Button>("btnClose").setClickCallback([&] {
        ++replacements;
        auto next = std::make_unique<SampleScene>();
        next->setName("next");
        // Called from a button of the scene being replaced, which has to stay alive until its
        // callback has returned and the fade is over.
        Stage::shared().replaceScene(std::move(next), 0.5f);
    });
    harness.tap("btnClose");
    harness.stepFrames(1);
    harness.tap("btnClose"); // touches are ignored while the fade runs
    // Together with the single frame above this makes 31 frames, just past the 30 that the fade
    // lasts.
    harness.stepSeconds(0.5f);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(harness.scene().name(), "next");
    EXPECT_FALSE(Stage::shared().isInTransition());
    EXPECT_EQ(harness.text("labelTitle"), "Energy");
}

TEST_F(SceneHarnessTest, StepsWholeFramesOfASixtiethOfASecond) {
    SampleScene* scene = harness.start(std::make_unique<SampleScene>());
    harness.stepSeconds(0.5f);
    // Half a second is 0.5 * 60 = 30 updates; the exact count also shows that start() adds none of
    // its own.
    EXPECT_EQ(scene->frames, 30);
    harness.stepFrames(3);
    EXPECT_EQ(scene->frames, 33);
}

TEST_F(SceneHarnessTest, DragsAScrollViewByName) {
    harness.start(std::make_unique<SampleScene>());
    auto& scroll = harness.findAs<ScrollView>("scrollView");
    const float top = scroll.innerContainerPosition().y;
    harness.drag("scrollView", {0, 100}, 10);
    // The content follows the finger one to one, measured from wherever the container stood before
    // the drag.
    EXPECT_NEAR(scroll.innerContainerPosition().y, top + 100, 1e-3f);
}

TEST_F(SceneHarnessTest, InstallsAFakeClockAndATemporaryStore) {
    harness.clock().set(1'800'000'000);
    EXPECT_EQ(WallClock::current().now(), 1'800'000'000);
    harness.clock().advance(900);
    EXPECT_EQ(WallClock::current().now(), 1'800'000'900);
    harness.settings().setInt("level_progresslevel_1", 3);
    // Written through the harness and read through the shared store, which proves that both are
    // the same object.
    EXPECT_EQ(SettingsStore::shared().getInt("level_progresslevel_1", 0), 3);
    EXPECT_TRUE(LayoutReader::isStrict());
}
