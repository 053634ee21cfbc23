/*
 * Runs the battle rules against the fixture catalogs, either through the level manager or on a
 * standalone level whose fields are set by hand. Tests of winning, losing, pausing and restarting
 * attach callbacks to the manager, start a level, step frames and compare what the callbacks
 * recorded with the level's state. Rules that need no clock, such as rewards, boss waves and
 * lanes, call the level directly and step no frames. Wins are saved by level name in the fixture's
 * temporary store, so within one test an earlier win changes a later reward or the class of level
 * that is built.
 */
#include "BattleTest.h"
#include "engine/base/SettingsStore.h"
#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/TrainingLevel1.h"
#include "game/battle/model/TrainingLevel2.h"
#include "game/battle/model/TrainingLevelMine.h"
#include "game/data/LevelProgress.h"
#include "game/data/Store.h"

#include <set>

namespace {

using LevelTest = BattleTest;

} // namespace

TEST_F(LevelTest, HitsReportedThroughTheManagerWinTheLevelWithProgressReportedOnceEach) {
    std::vector<int> progress;
    std::vector<std::string> popups;
    int victories = 0;
    int firstReward = -1;
    // Callbacks are attached before the level starts, so that the opening report of 0 percent is
    // caught too.
    manager->onProgressLevel = [&](int, int percent) { progress.push_back(percent); };
    manager->onShowPopupInfoCharacter = [&](const std::string& item) { popups.push_back(item); };
    manager->onLevelComplete = [&] {
        // The callback can be raised more than once for a single win, and the score drops once the
        // win is recorded, so just the first call's value is kept.
        if (++victories == 1) {
            firstReward = manager->level->getScore(); // what the game-over popup shows
        }
    };
    const auto level = start(description("level_5", 5, {{1}, {1}, {1}, {1}}));

    // At most 200 rounds of 0.1 s, or 20 s of game time, so a level that never completes fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && victories == 0; ++i) {
        play(0.1f);
        hitEveryEnemy();
    }

    EXPECT_GE(victories, 1);
    // Progress counts waves that have entered: 0 at the start, then 25 more for each of the four.
    EXPECT_EQ(progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(popups, (std::vector<std::string>{"character-2"})); // the weapon this level unlocks
    EXPECT_EQ(firstReward, 120); // recorded as won only after the popup asked
    EXPECT_TRUE(LevelProgress::isComplete("level_5"));
    // With the win on record the same level pays a fifth of the first reward: 120 / 5 = 24.
    EXPECT_EQ(level->getScore(), 24);
    EXPECT_EQ(manager->levelTimerId, -1);
    // Timers are removed from the registry during a frame, not at the moment they are stopped, so
    // one more frame runs before the count. After it there may be no more timers than locked ids.
    frame();
    EXPECT_TRUE(TimerManager::getInstance()->timers.size() <= TimerManager::getInstance()->lockedIds.size());
}

TEST_F(LevelTest, EnemyHitsOnEveryHeroEndInDefeatOnceAndStaleIdsAreIgnored) {
    std::vector<std::string> fallen;
    int defeats = 0;
    manager->onDestroyedCharacter = [&](const std::string& hero, const std::string&) {
        fallen.push_back(hero);
    };
    manager->onAllCharactersDestroyed = [&] { ++defeats; };
    const auto level = start(description("level_20", 20, {{1}, {1}}, {1, 2}));
    ASSERT_EQ(level->enemies.size(), 1u);
    const long shooter = level->enemies.begin()->first;

    manager->hitByCharacter(shooter + 100, "character-1"); // no such enemy
    for (int hit = 0; hit < 4; ++hit) {                    // 25 damage against 100 hit points
        manager->hitByCharacter(shooter, "character-1");
    }
    EXPECT_EQ(fallen, (std::vector<std::string>{"character-1"}));
    // With the first hero down, both the enemies' random target and the player's selection must
    // move to the one still standing.
    EXPECT_EQ(level->getRandomCharacter(), "character-2");
    EXPECT_EQ(level->getSelectCharacterName(), "character-2");
    // Five hits may be more than the second hero needs; the fall and the defeat must still be
    // reported once.
    for (int hit = 0; hit < 5; ++hit) {
        manager->hitByCharacter(shooter, "character-2");
    }
    EXPECT_EQ(fallen, (std::vector<std::string>{"character-1", "character-2"}));
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(level->getScore(), 36 * 1 / 2); // lost after one of two waves

    // The enemy is destroyed; once the next step has dropped it, its id is stale everywhere.
    for (int hit = 0; hit < 3; ++hit) {
        manager->hitByEnemy(shooter);
    }
    frame();
    EXPECT_TRUE(level->enemies.empty());
    // Every call from here to the super attack names an enemy that is gone. Each must return
    // quietly, and the late hit on a fallen hero must not raise a second defeat.
    manager->hitByEnemy(shooter);
    manager->hitByCharacter(shooter, "character-1");
    EXPECT_FALSE(manager->enemyIntersectBlockage(shooter, "mine", true));
    manager->sePositionEnemy(shooter, {10, 10});
    manager->stopMoveEnemy(shooter);
    manager->endAttackEnemy(shooter);
    level->castingSA("character-1");
    EXPECT_EQ(defeats, 1);
}

TEST_F(LevelTest, RewardByLevelNumberWavesAndFirstWin) {
    struct Case {
        int number;
        int waves;
        // Waves that have entered so far; the reward for a lost level is its share of the total.
        int spawned;
        bool won;
        bool wonBefore;
        int reward;
    };
    // The first row is a loss after 3 of 6 waves: 36 * 3 / 6 = 18. The level 5 rows differ just in
    // the earlier win, 120 against 24. Level 81 pays its loot score of 7 even with no waves, and
    // level 64 with no waves must give 0 rather than divide by the wave count.
    const Case cases[] = {
        {20, 6, 3, false, false, 18}, {5, 3, 3, true, false, 120}, {5, 3, 3, true, true, 24},
        {80, 2, 0, false, false, 0},  {81, 0, 0, true, true, 7},   {64, 0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        // Wins are stored by name, so the suffix keeps the repeated level 5 row apart from the
        // first-win row.
        const std::string name = "level_" + std::to_string(c.number) + (c.wonBefore ? "_again" : "");
        if (c.wonBefore) {
            LevelProgress::saveComplete(name);
        }
        Level level(
            description(name, c.number, std::vector<std::vector<int>>(static_cast<std::size_t>(c.waves))));
        level.waveIndex = c.spawned;
        level.levelWon = c.won;
        level.score = 7; // loot: the reward of a level above 80
        EXPECT_EQ(level.getScore(), c.reward) << c.number;
    }
}

TEST_F(LevelTest, ALevelWithoutWavesWinsOnItsFirstStep) {
    int victories = 0;
    manager->onLevelComplete = [&] { ++victories; };
    start(description("level_2", 2, {}));
    // Having nothing left to spawn is known at the start, but the win waits for a step of the
    // level's clock.
    EXPECT_TRUE(manager->level->allWavesSpawned);
    EXPECT_EQ(victories, 0);
    frame();
    EXPECT_EQ(victories, 2); // raised before and after the win is recorded
    EXPECT_TRUE(LevelProgress::isComplete("level_2"));
}

TEST_F(LevelTest, TheBossComesWithTheWaveItsKindWaitsFor) {
    struct Case {
        int boss;
        int waves;
        int bossWave; // 1-based, 0 for never
    };
    // Kind 1 comes with the last of three waves. Kind 2 comes with the fourth, so a level of three
    // never shows it. Kind 3 comes with the second of five.
    const Case cases[] = {{1, 3, 3}, {2, 3, 0}, {2, 5, 4}, {3, 5, 2}};
    for (const Case& c : cases) {
        auto level = standalone(
            description("level_boss", 30, std::vector<std::vector<int>>(c.waves, {1}), {1}, c.boss));
        int bossWave = 0;
        for (int wave = 1; wave <= c.waves; ++wave) {
            level->respawnEnemies();
            for (const auto& [id, enemy] : level->enemies) {
                if (enemy->boss && bossWave == 0) {
                    bossWave = wave;
                }
            }
            // Enemies left on the field can hold the next wave back, so it is emptied before each
            // call.
            level->enemies.clear();
        }
        EXPECT_EQ(bossWave, c.bossWave) << "boss " << c.boss << " with " << c.waves << " waves";
    }
}

TEST_F(LevelTest, LanesMoveDownFromTheFirstCloseEnemyOnly) {
    auto level = standalone(description("level_lanes", 30, {}));
    place(*level, "enemy-1", {2000, 500});
    // 520 is within reach of the enemy at 500, so the lane moves down by 100 to 420.
    EXPECT_EQ(level->chooseLane(520), 420);
    place(*level, "enemy-1", {2000, 420});
    EXPECT_EQ(level->chooseLane(480), 380); // only 500 is looked at, not 420 as well
    // 300 is 120 away from the nearest enemy, which is far enough to keep the lane.
    EXPECT_EQ(level->chooseLane(300), 300);

    auto low = standalone(description("level_low", 30, {}));
    place(*low, "enemy-1", {2000, 60});
    // 50 - 100 is -50, so another lane has to be picked. Twenty calls check that it stays between
    // a quarter and three quarters of the field's height of 900.
    for (int i = 0; i < 20; ++i) {
        const int lane = low->chooseLane(50); // 100 below would leave the field
        EXPECT_GE(lane, 225);
        EXPECT_LE(lane, 675);
    }
}

TEST_F(LevelTest, AFlyingBossAloneCountsAsAClearFieldOnlyOnceItHasLanded) {
    auto level = standalone(description("level_60", 60, {{1}, {}}, {1}, 3));
    const auto boss = place(*level, "boss-3", {1500, 400});

    level->respawnEnemies();
    EXPECT_EQ(level->enemies.size(), 1u); // still flying: the wave waits
    // A wait timer is set, so the wave is postponed and not lost.
    EXPECT_NE(level->waitTimerId, -1);

    level->bossLanded = true;
    level->respawnEnemies();
    // The boss and the one enemy of the wave that was let in; the landing flag is used up with it.
    EXPECT_EQ(level->enemies.size(), 2u);
    EXPECT_EQ(level->waveIndex, 1);
    EXPECT_FALSE(level->bossLanded);
}

TEST_F(LevelTest, PauseTwiceThenResumeOnceRunsTheLevelAgain) {
    std::vector<bool> pauses;
    manager->onPausedEnemy = [&](long, bool paused) { pauses.push_back(paused); };
    const auto level = start(description("level_7", 7, {{1}}));
    // The level's own timer, looked up after the start because its id is set there. It ticks once
    // per 0.01 s frame.
    const auto clock = TimerManager::getInstance()->getTimer(manager->levelTimerId);
    play(0.1f);

    manager->pauseGame();
    manager->pauseGame();
    const int ticks = clock->ticks;
    play(0.1f);
    EXPECT_EQ(clock->ticks, ticks);
    EXPECT_TRUE(level->enemies.begin()->second->paused);

    manager->resumeGame();
    play(0.1f);
    // 0.1 s is ten frames, hence ten ticks. Pauses are not counted, so one resume undoes both.
    EXPECT_EQ(clock->ticks, ticks + 10);
    EXPECT_FALSE(level->enemies.begin()->second->paused);
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);
    // The enemy is told of each pause, even the repeated one, and of the single resume.
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
}

TEST_F(LevelTest, StopThenPauseOrResumeDoesNothing) {
    start(description("level_7", 7, {{1}}));
    manager->stopGame();
    frame();
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
    int pauses = 0;
    manager->onPausedEnemy = [&](long, bool) { ++pauses; };
    manager->pauseGame();
    manager->resumeGame();
    EXPECT_EQ(pauses, 0);
    // A stopped game stays marked as paused; a late resume must not clear that.
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
}

TEST_F(LevelTest, RestartBuildsANewLevelAndKeepsTheScenesEventsConnected) {
    std::vector<long> entered;
    std::vector<int> progress;
    manager->onRespawnEnemy = [&](long id, const std::string&, const std::string&) { entered.push_back(id); };
    manager->onProgressLevel = [&](int, int percent) { progress.push_back(percent); };
    const auto first = start(description("level_7", 7, {{1}, {1}}));
    // Nobody is hit, so the first enemy stays on the field and the second wave does not enter
    // within these 3 s.
    play(3);
    ASSERT_EQ(entered.size(), 1u);

    manager->restartGame();
    const auto second = manager->level;
    EXPECT_NE(second, first);
    play(3);
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(second->enemies.count(entered.back()), 1u);
    // The second 0 and 50 come from the new level through the same callbacks, which belong to the
    // manager and outlive the level.
    EXPECT_EQ(progress, (std::vector<int>{0, 50, 0, 50}));
}

TEST_F(LevelTest, TheLevelClassFollowsTheNumberTheRecordAndTheMineLesson) {
    manager->initLevel(description("level_1", 1, {{1}}), false);
    EXPECT_NE(dynamic_cast<TrainingLevel1*>(manager->level.get()), nullptr);
    manager->initLevel(description("level_3", 3, {{1}}), false);
    EXPECT_NE(dynamic_cast<TrainingLevel2*>(manager->level.get()), nullptr);
    EXPECT_EQ(manager->level->getLvlType(), "training");

    LevelProgress::saveComplete("level_3");
    manager->initLevel(description("level_3", 3, {{1}}), false);
    EXPECT_EQ(manager->level->getLvlType(), "simple");

    // Winning level_4 unlocks the mine with its first step: the mine lesson is due everywhere.
    LevelProgress::saveComplete("level_4");
    // The callback is empty because the walk over the category is wanted for its effect on the
    // store, not for the items.
    GameCore::getInstance()->store->foreachInCategory("helpers", [](int, const shopItemStruct&) {});
    ASSERT_TRUE(manager->isTrainingMineAvailable());
    manager->initLevel(description("level_3", 3, {{1}}), false);
    EXPECT_NE(dynamic_cast<TrainingLevelMine*>(manager->level.get()), nullptr);
    manager->initLevel(description("level_1", 1, {{1}}), false);
    EXPECT_EQ(manager->level->getLvlType(), "training"); // a lesson not yet won comes first

    manager->initLevel(description("level_8", 8, {}), false);
    manager->startGame();
    // Completing a level while the mine lesson is due stores the key that ends the offer.
    manager->levelCompleteSuccess(false);
    EXPECT_TRUE(engine::SettingsStore::shared().getBool(LevelManager::mineTrainingKey, false));
    EXPECT_FALSE(manager->isTrainingMineAvailable());
}

TEST_F(LevelTest, TheNextLevelComesFromTheMapAndTheGameCoreHoldsAllSevenMembers) {
    manager->initLevel(description("level_1", 1, {{1}}), false);
    manager->initNextLevel();
    EXPECT_EQ(manager->levelName, "level_2");
    // The hero list comes from the map's entry for level_2, since the description used above holds
    // hero 1 alone.
    EXPECT_EQ(manager->level->info.characters, (std::vector<int>{1, 2}));
    EXPECT_EQ(manager->levelDuration, TIME_LEVEL);

    const GameCore* core = GameCore::getInstance();
    EXPECT_TRUE(core->stash && core->store && core->enemiesFactory && core->characterFactory &&
                core->playerStats && core->levelManager && core->hintFactory);
}

TEST_F(LevelTest, AHardModeStartMultipliesEveryEnemysHitPointsByTheLevelsFactor) {
    struct Case {
        bool hard;
        int soldierHp; // enemy-1: 30 in the fixture catalog
        int bossHp;    // boss-1: 100
    };
    // The factor of 1.5 is set in both rows but applies in hard mode only: 30 becomes 45 and 100
    // becomes 150.
    const Case cases[] = {{false, 30, 100}, {true, 45, 150}};
    for (const Case& c : cases) {
        auto info = description("level_25", 25, {{1}}, {1}, 1); // the boss comes with the last wave
        info.hardValue = 1.5f;
        manager->initLevel(info, c.hard);
        Level& level = *manager->level;
        level.battlefieldSize = fieldSize;
        level.respawnEnemies();
        ASSERT_EQ(level.enemies.size(), 2u);
        for (const auto& [id, enemy] : level.enemies) {
            const int expected = enemy->boss ? c.bossHp : c.soldierHp;
            EXPECT_EQ(enemy->hp, expected) << enemy->name << (c.hard ? " hard" : " normal");
            // Current hit points must be scaled along with the maximum, or a hard soldier would
            // enter with 30 of 45.
            EXPECT_EQ(enemy->currentHp, expected) << enemy->name;
        }
    }
}

TEST_F(LevelTest, ABurstBegunAsTheLevelEndsStopsWithItsLevel) {
    start(description("level_7", 7, {{1}}));
    // Holding this pointer keeps the hero alive after its level is gone, so the last check asks
    // about the same object and address.
    const auto arsus =
        std::dynamic_pointer_cast<CharacterArsus>(manager->level->characters.at("character-1"));
    ASSERT_NE(arsus, nullptr);
    arsus->initShot({1200, 400});
    // Without a burst pending here, the final check would pass without proving anything.
    ASSERT_TRUE(engine::Scheduler::main().isScheduled(CharacterArsus::burstKey, arsus.get()));

    manager->stopGame();
    start(description("level_8", 8, {{1}})); // the first battle's level goes with it
    EXPECT_FALSE(engine::Scheduler::main().isScheduled(CharacterArsus::burstKey, arsus.get()));
}
