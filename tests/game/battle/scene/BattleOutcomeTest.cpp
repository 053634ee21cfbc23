/*
 * Plays the end of a battle in its variants: a loss with the offer to revive, a win, a restart,
 * and the way out to other screens. Losses and wins are reported straight to the manager, and the
 * results are read from the dialogs opened, the stash, the pause flags and the last screen the
 * navigation was sent to. Stash, navigation and locale are shared, so the tests set what they
 * depend on before they act.
 */
#include "BattleSceneTest.h"
#include "engine/base/SettingsStore.h"
#include "game/core/GameConstants.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"
#include "game/popup/Navigation.h"

namespace {

class BattleOutcomeTest : public BattleSceneTest {
protected:
    // The base class goes first because start needs what it prepares. The navigation is reset
    // last, so each test begins with no screen chosen.
    void SetUp() override {
        BattleSceneTest::SetUp();
        start(description({1}, {{1}}));
        Navigation::shared().reset();
    }

    // Skips the fighting and reports the loss directly, so the outcome does not depend on damage
    // or timing.
    void loseAllHeroes() { manager->onAllCharactersDestroyed(); }
    Stash& stash() { return *GameCore::getInstance()->stash; }
};

TEST_F(BattleOutcomeTest, WithThreeMoneyTheReviveWaitsOutItsCountdownIntoTheGameOver) {
    // One short of the 4 that a revive costs, so confirming takes nothing and the offer stays open
    // while the countdown runs.
    stash().money = 3;
    loseAllHeroes();
    ASSERT_TRUE(isOpen("Popups/RebornPopup.csb"));
    // Slightly more than one second, so the countdown's tick has surely happened before its label
    // is read.
    harness.stepSeconds(1.05f);
    EXPECT_EQ(harness.text("labelTimer"), "3");
    harness.tap("btnConfirm");
    EXPECT_EQ(stash().money, 3);
    EXPECT_FALSE(isOpen("gameover-lost"));
    harness.stepSeconds(4.1f);
    EXPECT_TRUE(isOpen("gameover-lost"));
    EXPECT_EQ(harness.tryFind("labelTimer"), nullptr);
    // -1 means that no countdown timer is held any more.
    EXPECT_EQ(scene->rebornTimerId, -1);
}

TEST_F(BattleOutcomeTest, TheReviveCountdownSaysWhatItCountsInThePlayersLanguage) {
    for (const std::string language : {"en", "ru"}) {
        Localization::getInstance()->setLocale(language);
        start(description({1}, {{1}}));
        harness.stepFrames(1); // the new battle takes the place of the running one
        loseAllHeroes();
        const std::string caption = harness.text("labelTimerCaption");
        EXPECT_EQ(caption, Localization::getInstance()->trans("label-reborn-countdown", "", "")) << language;
        // Without this line, a missing translation could pass the check above, with the bare key
        // on both sides.
        EXPECT_NE(caption, "label-reborn-countdown") << language;
        harness.tap("btnClose");
        harness.stepSeconds(0.5f);
    }
    Localization::getInstance()->setLocale("en");
}

TEST_F(BattleOutcomeTest, WithFourMoneyTheHeroesRiseAndTheSecondLossEndsTheRun) {
    stash().money = 4;
    loseAllHeroes();
    harness.tap("btnConfirm");
    harness.stepFrames(1);
    EXPECT_EQ(stash().money, 0);
    EXPECT_EQ(harness.tryFind("btnConfirm"), nullptr);
    EXPECT_FALSE(scene->isGameOverShown);
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);

    // Cleared so that the list holds only what the second loss opens: the game over alone, with no
    // second offer to revive.
    dialogs.opened.clear();
    loseAllHeroes();
    EXPECT_EQ(dialogs.opened, std::vector<std::string>{"gameover-lost"});
}

TEST_F(BattleOutcomeTest, ALossWhilePausedWaitsForTheBattleToResume) {
    manager->pauseGame();
    loseAllHeroes();
    // Two frames pass while paused to show that the loss is held back; it is not dropped, as one
    // frame after resuming the offer opens.
    harness.stepFrames(2);
    EXPECT_TRUE(dialogs.opened.empty());
    manager->resumeGame();
    harness.stepFrames(1);
    EXPECT_TRUE(isOpen("Popups/RebornPopup.csb"));
}

TEST_F(BattleOutcomeTest, AWinOpensTheGameOverOnceCountsItAndLeavesThroughTheNavigation) {
    auto& settings = engine::SettingsStore::shared();
    const int shown = settings.getInt(countShowedKey, 0);
    manager->onLevelComplete();
    // The second report of the same win must neither open another dialog nor raise the counter
    // again.
    manager->onLevelComplete();
    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "gameover-won"), 1);
    EXPECT_EQ(settings.getInt(countShowedKey, 0), shown + 1);
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
    dialogs.gameOver.nextLevel();
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::NextLevel);
    // The reset clears the recorded screen, so if leave were still obeyed after nextLevel, a new
    // screen would show up here.
    Navigation::shared().reset();
    dialogs.gameOver.leave();
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::None); // already leaving
}

TEST_F(BattleOutcomeTest, AWinBeforeTheShopLeavesForTheShop) {
    manager->onLevelCompleteShowShop();
    ASSERT_TRUE(isOpen("gameover-won"));
    dialogs.gameOver.leave();
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::ShopTutorial);
}

// A battle lost and left for the map hands the next battle nothing: it starts unpaused, with only its
// own timers, and plays as the first one did.
TEST_F(BattleOutcomeTest, TheBattleAfterALostOneLeftForTheMapStartsAsTheFirstDid) {
    struct Seen {
        std::size_t timers;
        std::size_t enemies;
    };
    const auto playThreeSeconds = [this] {
        // Timers are counted before any time passes, so one left over from the earlier battle
        // would show as a higher number.
        const std::size_t timers = TimerManager::getInstance()->timers.size();
        harness.stepSeconds(3);
        return Seen{timers, scene->enemyNodes.size()};
    };
    const Seen first = playThreeSeconds();
    // The offer is turned down with the close button, which leads straight to the game over
    // without waiting for the countdown.
    stash().money = 0;
    loseAllHeroes();
    harness.tap("btnClose");
    ASSERT_TRUE(isOpen("gameover-lost"));
    dialogs.gameOver.leave();
    harness.stepFrames(1);

    // Both shared random generators are seeded again, so chance does not make the second battle's
    // enemy count differ.
    engine::Random::shared().seed(11);
    engine::Rand48::shared().seed(11);
    start(description({1}, {{1}}));
    EXPECT_FALSE(manager->levelPaused);
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);
    const Seen second = playThreeSeconds();
    EXPECT_EQ(second.timers, first.timers);
    EXPECT_EQ(second.enemies, first.enemies);
}

TEST_F(BattleOutcomeTest, ARestartFromTheGameOverPlaysTheLevelAgainWithTheReviveOnOfferAgain) {
    stash().money = 0;
    loseAllHeroes();
    harness.tap("btnClose");
    ASSERT_TRUE(isOpen("gameover-lost"));
    dialogs.gameOver.restart();
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(scene->isGameOverShown);
    EXPECT_FALSE(scene->isRebornOffered);
    EXPECT_EQ(scene->heroSkeletons.size(), 1u);
    // Forgets the offer from before the restart; otherwise the check below would find the old
    // entry.
    dialogs.opened.clear();
    loseAllHeroes();
    EXPECT_TRUE(isOpen("Popups/RebornPopup.csb"));
}

} // namespace

namespace {

TEST_F(BattleOutcomeTest, ThePauseButtonPausesTheBattleAndItsResumeHoldsWhileALessonWaits) {
    harness.tap("btnPause");
    ASSERT_TRUE(isOpen("pause"));
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
    harness.stepSeconds(0.5f);
    harness.tap("btnBack");
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);

    // Sets the flag of a waiting lesson by hand: closing the pause dialog must then leave the game
    // paused.
    scene->saArrowShown = true;
    harness.tap("btnPause");
    harness.stepSeconds(0.5f);
    harness.tap("btnBack");
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
}

} // namespace

namespace {

TEST_F(BattleOutcomeTest, TheBattleBehindTheReviveOfferTakesNoTouches) {
    // With no super attacks left, the popup watched for below is the button's answer to a touch,
    // so its absence shows that the touch was stopped.
    stash().setSuperattackItem("character-1", 0);
    scene->hud().updateProgressSuperAttack("character-1", 0);
    loseAllHeroes();
    // Taps the point on the screen where the button lies, so whatever stands in front of it gets
    // the touch first.
    harness.tapAt(harness.centreOf("btnSa"));
    EXPECT_FALSE(isOpen("Popups/SimplePopup.csb"));
}

} // namespace
