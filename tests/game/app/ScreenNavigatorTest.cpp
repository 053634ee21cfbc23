/*
 * Tests screen changes and the back key through a real ScreenNavigator, on the stage that the
 * ScreenTest harness steps frame by frame. Requests made through Navigation::shared() take effect
 * only once the fade has been stepped through, while navigator.start() with false needs just one
 * frame. After either, the tests look at the running scene's type, the navigator's current screen
 * and the captured log.
 */
#include "game/app/ScreenNavigator.h"

#include "engine/base/Log.h"
#include "engine/scene/BackButton.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/data/MapLevels.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/ShopScene.h"
#include "tests/game/screens/ScreenTest.h"

#include <vector>

namespace {

// Adds a navigator to the screen harness. Its quit callback only counts, so a test can confirm
// quitting without ending the process, and the log is collected for searching.
class ScreenNavigatorTest : public ScreenTest {
protected:
    ScreenNavigatorTest() {
        // The sink captures this, so the destructor must put the previous one back before the
        // members go. Installing it in the constructor body means that logged already exists when
        // the first message arrives.
        previousSink = engine::Log::setSink(
            [this](engine::LogLevel, const std::string& message) { logged.push_back(message); });
    }
    ~ScreenNavigatorTest() override { engine::Log::setSink(previousSink); }

    // A plain level of the campaign prepared as the map would prepare it.
    void prepareLevel(const std::string& name) {
        // The loop's range is a member of a temporary MapLevels, which keeps that object alive
        // until the loop ends. A name found in no group prepares nothing and reports nothing, so
        // callers must use a level that exists on the map.
        for (const auto& group : MapLevels().groups) {
            if (const auto found = group.find(name); found != group.end()) {
                core->levelManager->initLevel(found->second, false);
            }
        }
    }
    engine::Scene* running() const { return engine::Stage::shared().runningScene(); }
    // Searches for a part of a message, among those collected since the fixture was built or
    // logged was last cleared.
    bool loggedSomething(const std::string& part) const {
        for (const std::string& message : logged) {
            if (message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    int quits = 0;
    ScreenNavigator navigator{[this] { ++quits; }};
    std::vector<std::string> logged;
    engine::Log::Sink previousSink;
};

TEST_F(ScreenNavigatorTest, TheBattlesWayOutGoesThroughTheNavigatorOnceThroughTheFade) {
    prepareLevel("level_2");
    Navigation::shared().go(Navigation::Screen::Battle);
    Navigation::shared().go(Navigation::Screen::Loader); // a second request while leaving
    // Neither request has switched scenes yet: the harness's own scene stays on stage until the
    // fade is over.
    EXPECT_EQ(running(), scene);
    harness.stepSeconds(ScreenNavigator::fadeSeconds);
    auto* battle = dynamic_cast<GameScene*>(running());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(navigator.current(), Navigation::Screen::Battle);
    // The second request is dropped, not queued, so no message about the loader appears either.
    EXPECT_FALSE(loggedSomething("loader"));
}

TEST_F(ScreenNavigatorTest, TheBackKeyInBattleOpensThePausePopupAndAgainResumes) {
    prepareLevel("level_2");
    navigator.start(Navigation::Screen::Battle, false);
    harness.stepFrames(1); // the harness's own scene makes way in the next frame
    ASSERT_NE(dynamic_cast<GameScene*>(running()), nullptr);
    harness.stepSeconds(0.5f);
    engine::BackButton::press();
    // Fatal on purpose: without the popup, the second press below would be testing something else.
    ASSERT_NE(findNodeByName(running(), "PausePopup"), nullptr);
    EXPECT_TRUE(core->gamePaused);
    harness.stepSeconds(0.5f);
    engine::BackButton::press(); // the pause popup's own back button
    // The closed popup is looked for only after a further frame has run.
    harness.stepFrames(1);
    EXPECT_EQ(findNodeByName(running(), "PausePopup"), nullptr);
    EXPECT_FALSE(core->gamePaused);
}

TEST_F(ScreenNavigatorTest, TheMapComesThroughTheNavigatorAndTheBackKeyLeavesItForTheMenu) {
    harness.settings().setBool("is_show_video_first_level", true);
    Navigation::shared().go(Navigation::Screen::Map);
    harness.stepSeconds(ScreenNavigator::fadeSeconds);
    auto* map = dynamic_cast<MapScene*>(running());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(navigator.current(), Navigation::Screen::Map);
    engine::BackButton::press();
    // No frame is stepped after the key, so the map is still the running scene. The test therefore
    // checks that it is leaving and which screen was requested, not the arrival at the menu.
    EXPECT_TRUE(map->isLeaving());
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::Menu);
}

TEST_F(ScreenNavigatorTest, TheShopOpensWithOrWithoutItsTutorialAndTheBackKeyLeavesForTheMap) {
    // Both requests open the same scene class. The tutorial flag and the navigator's current
    // screen are what tell them apart, and the second request is made from the shop opened by the
    // first.
    const std::pair<Navigation::Screen, bool> requests[] = {{Navigation::Screen::ShopTutorial, true},
                                                            {Navigation::Screen::Shop, false}};
    harness.settings().setBool("is_show_video_first_level", true); // the map the back key opens
    for (const auto& [screen, tutorial] : requests) {
        Navigation::shared().go(screen);
        harness.stepSeconds(ScreenNavigator::fadeSeconds);
        harness.stepFrames(1);
        auto* shop = dynamic_cast<ShopScene*>(running());
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->isTutorial(), tutorial);
        EXPECT_EQ(navigator.current(), screen);
    }
    // Pressed after the loop, so it is the plain shop that is being left here.
    engine::BackButton::press();
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::Map);
}

TEST_F(ScreenNavigatorTest, AScreenThatDoesNotExistYetOpensTheMenuAndSaysSo) {
    for (const Navigation::Screen missing :
         {Navigation::Screen::Map, Navigation::Screen::Shop, Navigation::Screen::ShopTutorial,
          Navigation::Screen::BonusBattle}) {
        if (ScreenNavigator::exists(missing)) {
            continue; // that screen has landed
        }
        // Cleared for each screen, so that a message from an earlier round cannot satisfy the
        // check below.
        logged.clear();
        Navigation::shared().go(missing);
        harness.stepSeconds(ScreenNavigator::fadeSeconds);
        EXPECT_NE(dynamic_cast<MainMenuScene*>(running()), nullptr);
        EXPECT_EQ(navigator.current(), Navigation::Screen::Menu);
        EXPECT_TRUE(loggedSomething("does not exist yet; opening the main menu instead"));
    }
}

TEST_F(ScreenNavigatorTest, TheBackKeyOnTheMenuAsksWhetherToQuitAndConfirmEndsTheGame) {
    core->isFirstRun();
    navigator.start(Navigation::Screen::Menu, false);
    harness.stepFrames(1);
    // The daily popup may or may not be there, and while it is open it takes the back key. Each
    // press is followed by a frame so that the search sees the result.
    while (findNodeByName(running(), "DailyPopup")) {
        engine::BackButton::press(); // the gift of the day closes first
        harness.stepFrames(1);
    }
    engine::BackButton::press();
    harness.stepSeconds(0.5f);
    ASSERT_EQ(harness.text("labelDescription"), localized("message-exit"));
    // On the open question the back key means no: the popup goes and the quit counter stays at 0.
    engine::BackButton::press(); // the question's own no
    harness.stepFrames(1);
    EXPECT_EQ(findNodeByName(running(), "SimplePopup"), nullptr);
    EXPECT_EQ(quits, 0);
    // Asks again, this time to confirm. The count of exactly 1 also shows that the earlier refusal
    // left nothing pending.
    engine::BackButton::press();
    harness.stepSeconds(0.5f);
    harness.tap("btnConfirm");
    EXPECT_EQ(quits, 1);
}

TEST_F(ScreenNavigatorTest, TheBackKeyIsIgnoredOnTheSplashAndTheLoader) {
    for (const Navigation::Screen screen : {Navigation::Screen::Splash, Navigation::Screen::Loader}) {
        navigator.start(screen, false);
        harness.stepFrames(1);
        engine::BackButton::press();
        // Gives a popup or a change of screen the chance to appear before the checks claim there
        // is none.
        harness.stepFrames(1);
        EXPECT_EQ(navigator.current(), screen);
        EXPECT_EQ(running()->childCount(), 1u); // its layout, and no popup
    }
}

} // namespace
