/*
 * Builds the main menu on the shared stage and checks what it opens, stores, schedules and
 * requests. The fixture replaces the outer ends: navigation requests go into a list, and reminders
 * go to a desktop notification host whose pending entries can be read. A fresh menu first asks
 * about reminders and then shows the daily gift, so tests that want neither in the way use up the
 * first run or close the calendar before they tap. Building a second menu in one test stands for
 * the player coming back.
 */
#include "game/screens/MainMenuScene.h"

#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/FocusRing.h"
#include "game/core/Localization.h"
#include "game/data/GameConfig.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"
#include "game/services/notification/LocalNotification.h"
#include "tests/game/screens/ScreenTest.h"

#include <vector>

namespace {

class MainMenuSceneTest : public ScreenTest {
protected:
    MainMenuSceneTest() {
        // Registered before any menu is built, because a menu may schedule a reminder as it opens.
        // The bridge is shared, so the destructor takes the class out again.
        engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
        Navigation::shared().setHandler(
            [this](Navigation::Screen screen, Navigation::Transition) { requested.push_back(screen); });
        stash->energy = 5; // a reminder has something to wait for
    }
    ~MainMenuSceneTest() override {
        // The handler holds a pointer to this fixture and must not outlive it.
        Navigation::shared().setHandler(nullptr);
        engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
    }

    MainMenuScene* buildMenu() {
        auto menu = std::make_unique<MainMenuScene>();
        MainMenuScene* raw = menu.get();
        engine::Stage::shared().replaceScene(std::move(menu), 0);
        // Tests may call this more than once; each call replaces the menu before it, and pointers
        // into the old one must not be used again.
        harness.stepSeconds(0.5f); // in, and any popup faded in
        return raw;
    }
    engine::Node* popupNamed(const std::string& name) const {
        // Searches the running scene, since buildMenu puts its own scene on the stage.
        return findNodeByName(engine::Stage::shared().runningScene(), name);
    }
    static bool reminderScheduled() { return !engine::DesktopNotificationHost::pending().empty(); }

    std::vector<Navigation::Screen> requested;
};

TEST_F(MainMenuSceneTest, TwoTapsOnPlayOpenTheMapOnce) {
    core->isFirstRun(); // not the first menu: no question in the way
    buildMenu();
    harness.stepSeconds(0.5f);
    if (popupNamed("DailyPopup")) {
        harness.tapAt({60, 60}); // outside the calendar
    }
    harness.tap("btnPlay");
    harness.tap("btnPlay");
    // Comparing the whole list shows that the second tap added no request.
    EXPECT_EQ(requested, std::vector<Navigation::Screen>{Navigation::Screen::Map});
}

TEST_F(MainMenuSceneTest, TheReminderQuestionComesOnlyOnTheFirstMenuAndANoStoresAndSchedulesNothing) {
    buildMenu();
    ASSERT_NE(popupNamed("SimplePopup"), nullptr);
    EXPECT_EQ(harness.text("labelDescription"), localized("message-push-popup"));
    EXPECT_EQ(popupNamed("DailyPopup"), nullptr) << "the gift waits for the answer";
    harness.tap("btnClose");
    harness.stepFrames(1);
    // A no leaves the key absent instead of storing false.
    EXPECT_FALSE(harness.settings().has(MainMenuScene::reminderKey));
    EXPECT_FALSE(reminderScheduled());
    EXPECT_NE(popupNamed("DailyPopup"), nullptr) << "then the gift of the day";

    stash->removeEnergy(1); // a later countdown still schedules nothing: the no holds
    EXPECT_FALSE(reminderScheduled());
    buildMenu();
    // With no answer stored, it is the first-run state that keeps the question from coming back.
    EXPECT_EQ(popupNamed("SimplePopup"), nullptr);
}

TEST_F(MainMenuSceneTest, ConfirmingTheReminderStoresItAndSchedulesAtOnce) {
    buildMenu();
    harness.tap("btnConfirm");
    // Read straight after the tap, with no further menu build or energy change: the answer itself
    // does the scheduling.
    EXPECT_TRUE(harness.settings().getBool(MainMenuScene::reminderKey, false));
    EXPECT_TRUE(reminderScheduled());
}

TEST_F(MainMenuSceneTest, APlayerWhoSaidYesIsNotAskedAndGetsTheReminderScheduled) {
    // The first run is not used up here, so it is the stored yes alone that suppresses the
    // question.
    harness.settings().setBool(MainMenuScene::reminderKey, true);
    buildMenu();
    EXPECT_EQ(popupNamed("SimplePopup"), nullptr);
    EXPECT_TRUE(reminderScheduled());
    EXPECT_NE(popupNamed("DailyPopup"), nullptr);
}

TEST_F(MainMenuSceneTest, TheDailyGiftOpensOnEveryMenuBuildThatFindsOneDue) {
    // Called for its effect: it marks the first run as past, so the menu opens the gift without
    // asking about reminders.
    core->isFirstRun();
    buildMenu();
    ASSERT_NE(popupNamed("DailyPopup"), nullptr);
    buildMenu(); // later the same day
    EXPECT_EQ(popupNamed("DailyPopup"), nullptr);
    // The first build already stored today's date, though its gift was never taken. A full day
    // moves the calendar date on and makes the next gift due.
    harness.clock().advance(24 * 3600);
    buildMenu();
    EXPECT_NE(popupNamed("DailyPopup"), nullptr);
}

TEST_F(MainMenuSceneTest, TheLanguagePictureIsRussianForRuAndEnglishForAnyOther) {
    core->isFirstRun();
    for (const auto& [locale, picture] : std::vector<std::pair<std::string, std::string>>{
             {"ru", "Interface/MainMenu/ru.png"}, {"en", "Interface/MainMenu/en.png"}}) {
        Localization::getInstance()->setLocale(locale);
        buildMenu();
        engine::Node& placeholder = harness.find("labelPlaceholder");
        // Must hold before front() is used. The cast below is to a reference, so a child of
        // another type throws instead of giving null.
        ASSERT_EQ(placeholder.childCount(), 1u) << locale;
        EXPECT_EQ(dynamic_cast<engine::Sprite&>(*placeholder.children().front()).picture(), picture);
    }
}

TEST_F(MainMenuSceneTest, ItScalesItsContainerAndHidesTheSocialNetwork) {
    core->isFirstRun();
    buildMenu();
    EXPECT_EQ(core->layoutScale, 1.0f); // the harness's window is 1920 x 1080
    EXPECT_EQ(harness.find("mainContainer").scaleX(), 1.0f);
    EXPECT_FALSE(harness.isVisible("fbContainer"));
    EXPECT_EQ(harness.text("btnPlay"), localized("btn-play"));
    EXPECT_EQ(harness.text("labelGold"), std::to_string(stash->gold));
}

TEST_F(MainMenuSceneTest, TheStoreLinkOpensTheConfiguredHttpsAddress) {
    core->isFirstRun();
    std::vector<std::string> opened;
    // Records the address in place of opening it, and reports success to the menu.
    MainMenuScene::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    buildMenu();
    // The calendar opens over the menu and would stand in the way of the store button.
    if (popupNamed("DailyPopup")) {
        harness.tapAt({60, 60}); // outside the calendar
    }
    harness.tap("btnLinkStore");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), GameConfig::shared().storePageUrl);
    // Searching backwards from position 0 can match only at the start, so 0 means that the address
    // begins with the scheme.
    EXPECT_EQ(opened.front().rfind("https://", 0), 0u);
}

} // namespace

// One continuous run by key: the yes to the reminder leads to the gift, taking the gift uncovers
// the menu, and Play is then reached by moving the focus. Each stage relies on the one before
// having closed its popup.
TEST_F(MainMenuSceneTest, KeysAnswerTheQuestionTakeTheDailyGiftAndPlay) {
    buildMenu();
    ASSERT_NE(popupNamed("SimplePopup"), nullptr);
    pressAction(engine::InputAction::Down);
    EXPECT_EQ(focusedName(), "btnConfirm"); // a dialog's first focus: its confirm button
    pressAction(engine::InputAction::Confirm);
    EXPECT_TRUE(harness.settings().getBool(MainMenuScene::reminderKey, false));
    // Gives the question time to go and the calendar time to come in before the next key.
    harness.stepSeconds(0.5f);

    ASSERT_NE(popupNamed("DailyPopup"), nullptr); // then the gift, its day on offer the one control
    pressAction(engine::InputAction::Next);
    EXPECT_EQ(focusedName(), "btnGift");
    pressAction(engine::InputAction::Next);
    EXPECT_EQ(focusedName(), "btnGift");       // not the area around the calendar: Back closes it
    pressAction(engine::InputAction::Confirm); // taken: the calendar closes
    harness.stepSeconds(0.5f);
    EXPECT_EQ(popupNamed("DailyPopup"), nullptr);

    // The number of controls before Play is left open. The limit of 20 presses makes an
    // unreachable button fail at the assertion below instead of looping forever.
    for (int press = 0; press < 20 && focusedName() != "btnPlay"; ++press) {
        pressAction(engine::InputAction::Next);
    }
    ASSERT_EQ(focusedName(), "btnPlay");
    pressAction(engine::InputAction::Confirm);
    // The handler only records the request, so the menu is still on stage and the test can go on
    // to the settings button.
    EXPECT_EQ(requested, std::vector<Navigation::Screen>{Navigation::Screen::Map});

    // A popup opened by key hides the ring left behind it; the next key rings the popup's first control.
    const auto ringDrawn = [] {
        // Looks for the ring in what would be drawn, not in the focus state: a single vertex in
        // the ring's exact colour is enough. Opacity is left out of the comparison.
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        for (const engine::DrawBatch& batch : list.batches()) {
            for (const engine::DrawVertex& corner : batch.vertices) {
                if (corner.color.r == engine::FocusRing::colour.r &&
                    corner.color.g == engine::FocusRing::colour.g &&
                    corner.color.b == engine::FocusRing::colour.b) {
                    return true;
                }
            }
        }
        return false;
    };
    while (focusedName() != "btnSetting") {
        pressAction(engine::InputAction::Next);
    }
    EXPECT_TRUE(ringDrawn());
    pressAction(engine::InputAction::Confirm);
    harness.stepSeconds(0.5f);
    ASSERT_NE(popupNamed("SettingPopup"), nullptr);
    // The popup is open but no control in it has been chosen yet, so no ring may show, neither on
    // the popup nor on the button behind it.
    EXPECT_FALSE(ringDrawn());
    pressAction(engine::InputAction::Next);
    EXPECT_EQ(focusedName(), "btnClose");
    EXPECT_TRUE(ringDrawn());
}
