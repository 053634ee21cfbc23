/*
 * Opens the game over popup on a level put together by hand and checks the gold it pays, the
 * doublings and where its buttons lead. holdLevel() must come before openWatched(), because the
 * popup reads the level from the shared manager and pays as it opens; tests therefore note the
 * gold beforehand. The callbacks only write a word into `ran`, which shows which way out was
 * taken.
 */
#include "game/battle/scene/GameOverPopup.h"

#include "BattlePopupTest.h"
#include "engine/base/SettingsStore.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"
#include "game/services/AdHelper.h"

#include <memory>

class GameOverPopupTest : public BattlePopupTest {
protected:
    // A level numbered `number` with ten waves, `wavesCome` of them spawned.
    void holdLevel(int number, bool won, int wavesCome) {
        levelInfoStuct info;
        info.name = "level_" + std::to_string(number);
        info.number = number;
        // With ten waves, each wave that came is worth a tenth of a lost level's reward.
        info.waves.assign(10, {1});
        auto level = std::make_shared<Level>(info);
        level->levelWon = won;
        level->waveIndex = wavesCome;
        // Both are set directly, without starting a level: the popup needs the description as well
        // as the running state.
        core->levelManager->info = info;
        core->levelManager->level = level;
    }
    GameOverPopup* openWatched(bool won, bool showRestart = true) {
        GameOverPopup* popup = GameOverPopup::open(scene, won, showRestart);
        // The callbacks are attached once the popup is open, and before any frame or tap could
        // need them.
        popup->leaveCallback = [this] { ran.push_back("leave"); };
        popup->restartCallback = [this] { ran.push_back("restart"); };
        popup->nextLevelCallback = [this] { ran.push_back("next"); };
        popup->noEnergyCallback = [this] { ran.push_back("noEnergy"); };
        settle();
        return popup;
    }
    static std::string text(const char* key) { return Localization::getInstance()->trans(key, "", ""); }

    std::vector<std::string> ran;
};

TEST_F(GameOverPopupTest, ALostLevelShowsAndPaysItsShareOfTheReward) {
    holdLevel(70, false, 6); // 110 gold for the whole level, 6 of its 10 waves came
    const int gold = stash->gold;
    GameOverPopup* popup = openWatched(false);
    // 110 × 6 / 10 = 66, the sum the popup must both show and pay.
    EXPECT_EQ(popup->score, 66);
    EXPECT_EQ(stash->gold, gold + 66);
    EXPECT_EQ(harness.text("labelScore"), "66");
    EXPECT_EQ(harness.text("labelLvl"), "70");
    EXPECT_EQ(harness.text("labelWin"), text("lose"));
    EXPECT_EQ(harness.text("labelTitleLvl"), text("level"));
    EXPECT_EQ(harness.text("lavelrTitleResource"), text("collected"));
    EXPECT_EQ(harness.text("btnNext"), text("btn-next"));
}

TEST_F(GameOverPopupTest, AFinishedVideoDoublesTheRewardOnce) {
    holdLevel(5, true, 10); // a first win of level 5 pays 5 × 24
    const int gold = stash->gold;
    openWatched(true);
    EXPECT_EQ(harness.text("labelWin"), text("win"));
    EXPECT_EQ(harness.text("labelScore"), "120");
    ASSERT_TRUE(harness.isVisible("btnScoreX2"));

    harness.tap("btnScoreX2");
    harness.stepFrames(1); // the sandbox finishes its video on the next frame
    EXPECT_EQ(harness.text("labelScore"), "240");
    // 120 was paid on opening and the video adds another 120, so the total is 240 above the start.
    EXPECT_EQ(stash->gold, gold + 240);
    EXPECT_FALSE(harness.isVisible("btnScoreX2"));

    // The report is sent straight to the helper, since the button is already gone.
    AdHelper::getInstance()->onAdColonyFinished({"video"}); // another video pays nothing more
    EXPECT_EQ(stash->gold, gold + 240);
    // Doubling is not a way out: the popup stays open and none of its callbacks run.
    EXPECT_TRUE(ran.empty());
}

// The daily gift's five doublings: each payout above 0 is doubled, says so, and uses one; a level
// that pays nothing leaves them be; after the last one the reward is plain again.
TEST_F(GameOverPopupTest, TheGiftsGoldDoublingDoublesPayoutsWhileItHasUses) {
    stash->activateGoldX2Bonus(2);
    // A payout of 0 must not use up a doubling, so both are still there for the wins below.
    holdLevel(5, false, 0); // no wave came: nothing to pay
    openWatched(false);
    EXPECT_EQ(harness.text("labelScore"), "0");
    EXPECT_EQ(harness.text("lavelrTitleResource"), text("collected"));
    EXPECT_EQ(stash->goldX2Uses, 2);
    // The popup is closed before the next opens, so lookups by name cannot find the old one.
    harness.tap("btnMap");
    settle();

    // The base is 120 on each pass: the two uses give 240 twice, and the third win is back to the
    // plain 120.
    const int paid[] = {240, 240, 120}; // a first win of level 5 pays 120
    for (int expected : paid) {
        const int gold = stash->gold;
        const bool doubled = expected == 240;
        holdLevel(5, true, 10);
        GameOverPopup* popup = openWatched(true);
        EXPECT_EQ(popup->score, expected);
        EXPECT_EQ(stash->gold, gold + expected);
        EXPECT_EQ(harness.text("labelScore"), std::to_string(expected));
        EXPECT_EQ(harness.text("lavelrTitleResource"), text(doubled ? "collected-x2" : "collected"));
        harness.tap("btnMap");
        settle();
    }
    EXPECT_EQ(stash->goldX2Uses, 0);
    // The default of -1 would show a key that was never written, so 0 proves that the used-up
    // count was stored.
    EXPECT_EQ(engine::SettingsStore::shared().getInt(Stash::goldX2BonusKey, -1), 0);
}

TEST_F(GameOverPopupTest, NoVideoNoDoubling) {
    holdLevel(5, false, 5);
    // Switched off before the popup opens, because the fixture has already made a video available.
    AdHelper::getInstance()->videoAvailable = false;
    openWatched(false);
    EXPECT_FALSE(harness.isVisible("btnScoreX2"));
}

TEST_F(GameOverPopupTest, AVideoFinishingAfterThePopupHasGoneChangesNothing) {
    holdLevel(5, false, 5);
    openWatched(false);
    harness.tap("btnMap");
    settle();
    const int gold = stash->gold;
    // The popup is gone by now, so a report still tied to it would change the gold here.
    AdHelper::getInstance()->onAdColonyFinished({"video"});
    EXPECT_EQ(stash->gold, gold);
    EXPECT_EQ(ran, std::vector<std::string>{"leave"});
}

TEST_F(GameOverPopupTest, RestartTakesOneEnergyOrOffersEnergyAndStays) {
    holdLevel(5, false, 5);
    openWatched(false);
    // Leaves exactly one energy, so the first restart takes the last of it and the second finds
    // none.
    stash->removeEnergy(BEGIN_ENERGY - 1);
    harness.tap("btnRestart");
    EXPECT_EQ(stash->energy, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"restart"});
    EXPECT_FALSE(isOpen("GameOverPopup"));
    settle();

    // The second popup starts with a clean list, so "noEnergy" has to be its only entry.
    ran.clear();
    openWatched(false);
    harness.tap("btnRestart");
    EXPECT_EQ(ran, std::vector<std::string>{"noEnergy"});
    EXPECT_TRUE(isOpen("GameOverPopup"));
}

TEST_F(GameOverPopupTest, NextPreparesTheFollowingLevelBeforeItsCallback) {
    holdLevel(3, true, 10);
    GameOverPopup* popup = openWatched(true);
    int numberSeen = 0;
    // Reads the manager while the callback runs: 4 means that the next level was ready before the
    // call, not after it.
    popup->nextLevelCallback = [&] { numberSeen = core->levelManager->info.number; };
    harness.tap("btnNext");
    EXPECT_EQ(numberSeen, 4);
    EXPECT_FALSE(isOpen("GameOverPopup"));
}

// Next never skips a level the map keeps closed, nor leads past the last level.
TEST_F(GameOverPopupTest, NextIsOfferedOnlyTowardsALevelThatIsOrWillBeOpen) {
    struct Case {
        int number;
        bool won;
        bool wonBefore;
        bool offered;
    };
    // The rows depend on their order: the win saved for the third stays saved, so the row that
    // expects level 4 closed has to come before it.
    const std::vector<Case> cases = {
        {3, true, false, true},   // the win opens level 4
        {3, false, false, false}, // level 4 is still closed
        {3, false, true, true},   // an old win opened it
        {60, true, true, false},  // the last level
    };
    for (const Case& c : cases) {
        // An earlier win is saved progress, separate from the result of the level just played.
        if (c.wonBefore) {
            LevelProgress::saveComplete("level_" + std::to_string(c.number));
        }
        holdLevel(c.number, c.won, 10);
        openWatched(c.won);
        EXPECT_EQ(harness.isVisible("btnNext"), c.offered) << c.number << (c.won ? " won" : " lost");
        harness.tap("btnMap");
        settle();
    }
}

TEST_F(GameOverPopupTest, WithoutRestartTheMapButtonTakesTheMiddle) {
    holdLevel(5, false, 5);
    openWatched(false, false);
    EXPECT_FALSE(harness.isVisible("btnRestart"));
    // The middle is the x of the screen centre set by the fixture, 960.
    EXPECT_FLOAT_EQ(harness.centreOf("btnMap").x, 960);
}
