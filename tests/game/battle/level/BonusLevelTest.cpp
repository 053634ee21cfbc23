/*
 * Plays bonus galleries through the level manager: a countdown, then bombs, until ten hits end the
 * gallery. The fixture's callbacks record countdown values, launch points and completions while
 * the tests step time or report hits directly. Together they check the timing, which map level
 * gets the win, and what collected bonuses pay.
 */
#include "BattleTest.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"

namespace {

class BonusLevelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager->onBonusCountdown = [this](int value) {
            // Keeps a value only when it differs from the last one, so the list shows the changes
            // however often a number is reported.
            if (countdown.empty() || countdown.back() != value) {
                countdown.push_back(value);
            }
        };
        manager->onInitShotsEnemy = [this](long, const std::vector<engine::Vec2>& points,
                                           const std::string& weapon, const std::string&) {
            // A failed ASSERT leaves only this lambda, so the launch goes unrecorded and the test
            // carries on.
            ASSERT_EQ(points.size(), 1u);
            EXPECT_EQ(weapon, "Bomb");
            launches.push_back(points.front());
        };
        manager->onLevelComplete = [this] { ++completions; };
    }

    // The gallery numbered `number`, played after `prepared` as the map would.
    void startGallery(int number, const std::string& prepared = "level_2") {
        // An ordinary level is prepared first so that the tests can check that the gallery's win
        // is not credited to it.
        manager->initLevel(description(prepared, 2, {{1}}), false);
        manager->initBonusLevel(number, 1, "character-1");
        manager->startGame();
    }

    std::vector<int> countdown;
    std::vector<engine::Vec2> launches;
    int completions = 0;
};

} // namespace

TEST_F(BonusLevelTest, TheCountdownRunsDownThenBombsComeAtRandomHeights) {
    startGallery(9);
    // 3.99 s is 399 frames of 0.01 s; the 400th frame, stepped below, ends the countdown and
    // launches the first bomb.
    play(3.99f);
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(launches.empty());
    play(0.01f);
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1, 0, -1}));
    EXPECT_EQ(launches.size(), 1u); // the first bomb at once

    play(60);
    // 40 launches in 60 s means one every 1.5 s or faster on average. The heights are random, so
    // only their range is checked.
    EXPECT_GE(launches.size(), 40u);
    for (const engine::Vec2 launch : launches) {
        EXPECT_EQ(launch.x, 2000);
        EXPECT_GE(launch.y, 200);
        EXPECT_LE(launch.y, 800);
    }
}

TEST_F(BonusLevelTest, TenBombHitsEndTheGalleryAndRecordItsOwnMapLevel) {
    startGallery(9);
    for (int hit = 0; hit < 9; ++hit) {
        // A bomb's hit is reported with the id -1 and no hero name.
        manager->hitByCharacter(-1, "");
    }
    EXPECT_EQ(completions, 0);
    manager->hitByCharacter(-1, "");
    // One win raises the callback twice, before and after it is recorded.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(LevelProgress::isComplete("level_9_bonus"));
    EXPECT_FALSE(LevelProgress::isComplete("level_2")); // the level prepared before it
    EXPECT_EQ(manager->levelTimerId, -1);
}

TEST_F(BonusLevelTest, AGalleryWithoutAMapLevelRecordsNothing) {
    startGallery(17);
    for (int hit = 0; hit < 10; ++hit) {
        manager->hitByCharacter(-1, "");
    }
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(LevelProgress::isComplete("level_2"));
    EXPECT_FALSE(LevelProgress::isComplete(""));
}

TEST_F(BonusLevelTest, CollectedBonusesScoreAndPayMoney) {
    std::vector<int> scores;
    manager->onBonusScore = [&](int score) { scores.push_back(score); };
    startGallery(9);
    // Read after the start, so that only the three bonuses of 10 count towards the difference.
    const int money = GameCore::getInstance()->stash->money;
    for (int bonus = 0; bonus < 3; ++bonus) {
        manager->lootByBomb();
    }
    // The leading 0 is reported by the start itself, which is why the callback is connected before
    // it.
    EXPECT_EQ(scores, (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(GameCore::getInstance()->stash->money, money + 30);
}
