#include "game/battle/scene/Autoplayer.h"

#include "BattleSceneTest.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SettingsStore.h"
#include "game/battle/scene/BattleSpeed.h"
#include "game/data/LevelProgress.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

namespace {

// The campaign's lessons played by the autoplayer through the real scene on the shipped catalogs,
// each from the state in which a player meets it: every earlier level of the map won.
class AutoplayerTest : public BattleSceneTest {
protected:
    static constexpr int mineLessonLevel = 7; // the first ordinary level after the mine opens

    // Records the wins of every map level numbered below `number` and loads the player's data
    // again, as a launch after those wins would; a player past level 7 has had the mine lesson.
    void winLevelsBefore(int number) {
        for (int earlier = 1; earlier < number; ++earlier) {
            LevelProgress::saveComplete(levelNamed(earlier));
        }
        if (number > mineLessonLevel) {
            engine::SettingsStore::shared().setBool(LevelManager::mineTrainingKey, true);
        }
        fresh_game::reloadPlayer();
    }

    static std::string levelNamed(int number) { return "level_" + std::to_string(number); }

    // Opens the map's level `number` in a new battle scene, as the map's play button does.
    void open(int number) {
        const MapLevels map;
        for (const auto& group : map.groups) {
            const auto found = group.find(levelNamed(number));
            if (found != group.end()) {
                start(found->second);
                return;
            }
        }
        FAIL() << "the map has no " << levelNamed(number);
    }

    // Lets the autoplayer play the open battle until it ends (at most the autoplay time limit);
    // true when it was won.
    bool playToTheEnd() {
        Autoplayer player(*scene);
        const int frames = static_cast<int>(900 / engine::SceneHarness::frameSeconds);
        for (int frame = 0; frame < frames && !player.isFinished(); ++frame) {
            player.step(engine::SceneHarness::frameSeconds);
            harness.stepFrames(1);
        }
        EXPECT_TRUE(player.isFinished()) << player.summary();

        return player.isFinished() && scene->outcome().result()->won;
    }

    struct Run {
        std::string summary;
        int frames = 0;
    };

    // Opens level `number` from the same draws and with no super-attack items (those a run collects
    // would be spent by the next), then lets the autoplayer play it stepped where the game's launch
    // steps it, on the scheduler with the battle, for at most `frames` frames.
    Run playScheduled(int number, int frames) {
        engine::Random::shared().seed(11);
        engine::Rand48::shared().seed(11);
        for (int hero = 1; hero <= 4; ++hero) {
            GameCore::getInstance()->stash->setSuperattackItem("character-" + std::to_string(hero), 0);
        }
        open(number);
        harness.stepFrames(1);
        Autoplayer player(*scene);
        engine::Scheduler::main().scheduleUpdate(&player, 0, [&player](float dt) { player.step(dt); });
        Run run;
        for (; run.frames < frames && !player.isFinished(); ++run.frames) {
            harness.stepFrames(1);
        }
        engine::Scheduler::main().unscheduleUpdate(&player);
        run.summary = player.summary();
        return run;
    }

    // A second on another screen before the next battle.
    void waitOnTheMap() {
        harness.start(std::make_unique<engine::Scene>());
        harness.stepFrames(60);
    }
};

struct Lesson {
    int level;
    const char* type;
};

class LessonTest : public AutoplayerTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(LessonTest, TheAutoplayerFinishesTheLessonAndItsWinIsRecorded) {
    winLevelsBefore(GetParam().level);
    open(GetParam().level);
    ASSERT_EQ(scene->level().getLvlType(), GetParam().type);
    EXPECT_TRUE(playToTheEnd());
    EXPECT_TRUE(LevelProgress::isComplete(levelNamed(GetParam().level)));
}

INSTANTIATE_TEST_SUITE_P(Campaign, LessonTest,
                         ::testing::Values(Lesson{1, "training"}, Lesson{3, "training"},
                                           Lesson{6, "training"}, Lesson{7, "training_mine"},
                                           Lesson{10, "training"}, Lesson{14, "training"}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

// Everything a battle shows (its enemies' spawns and effects, the heroes' shots and super attacks,
// the game-over popup) is read while the battle is built: once it runs, no frame waits on the disk.
class NoFileReadTest : public AutoplayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoFileReadTest, OnceBuiltABattleLooksUpNoAssetFileToTheEnd) {
    winLevelsBefore(GetParam());
    for (int hero = 1; hero <= 4; ++hero) {
        GameCore::getInstance()->stash->setSuperattackItem("character-" + std::to_string(hero), 3);
    }
    Localization::getInstance(); // read at launch, before any battle
    open(GetParam());
    harness.stepFrames(1);
    const std::size_t afterBuild = engine::AssetFiles::lookups();
    EXPECT_TRUE(playToTheEnd());
    EXPECT_GE(dialogs.opened.size(), 1u);
    EXPECT_EQ(engine::AssetFiles::lookups(), afterBuild) << "last: " << engine::AssetFiles::lastLookup();
}

INSTANTIATE_TEST_SUITE_P(Campaign, NoFileReadTest, ::testing::Values(14, 30),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

TEST_F(AutoplayerTest, AtDoubleSpeedALessonIsStillWonWithOneGameOver) {
    engine::SettingsStore::shared().setBool(BattleSpeed::settingKey, true);
    winLevelsBefore(3);
    open(3);
    ASSERT_TRUE(scene->speed().isOn());
    EXPECT_TRUE(playToTheEnd());
    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "gameover-won"), 1);
}

// The autoplayer steps where the game's launch steps it, on the scheduler with the battle, so at
// double speed it acts at every step of the battle as it does at normal speed.
TEST_F(AutoplayerTest, ALevelPlaysTheSameBattleAtDoubleSpeedInHalfTheFrames) {
    const auto play = [this](bool fast) {
        engine::SettingsStore::shared().setBool(BattleSpeed::settingKey, fast);
        winLevelsBefore(12);
        const Run run = playScheduled(12, 60 * 900);
        scene->closeLevel(); // as the map button leaves it
        waitOnTheMap();
        return run;
    };
    // The first play leaves what every later one starts from (the first reward paid); the two plays
    // compared start alike.
    play(false);
    const Run normal = play(false);
    const Run fast = play(true);
    EXPECT_EQ(normal.summary.rfind("level_12: won", 0), 0u) << normal.summary;
    EXPECT_EQ(fast.summary, normal.summary);
    EXPECT_NEAR(fast.frames, normal.frames / 2, 2);
}

// A battle left mid-fight by the pause popup's map button hands the next battle nothing (no timer,
// effect, pause or hero state): the level then plays as it did before, whenever it was left.
TEST_F(AutoplayerTest, ALevelLeftMidFightFromThePausePlaysAfterwardsAsBefore) {
    winLevelsBefore(13); // level 12 already won: every play pays alike
    const Run before = playScheduled(12, 60 * 900);
    scene->closeLevel();
    waitOnTheMap();
    for (const int seconds : {3, 11, 23}) {
        playScheduled(12, 60 * seconds);
        harness.tap("btnPause");
        harness.stepSeconds(0.5f);
        harness.tap("btnMenu");
        waitOnTheMap();
        const Run after = playScheduled(12, 60 * 900);
        EXPECT_EQ(after.summary, before.summary) << "left after " << seconds << " s";
        EXPECT_EQ(after.frames, before.frames) << "left after " << seconds << " s";
        scene->closeLevel();
        waitOnTheMap();
    }
    EXPECT_EQ(before.summary.rfind("level_12: won", 0), 0u) << before.summary;
}

TEST_F(AutoplayerTest, AfterLevelFiveTheMineLessonIsPlayedThroughAndNotOfferedAgain) {
    winLevelsBefore(5);
    open(5);
    ASSERT_EQ(scene->level().getLvlType(), "simple");
    ASSERT_TRUE(playToTheEnd());

    open(6); // the hero lesson comes first and places the mine the victory unlocked
    ASSERT_TRUE(playToTheEnd());

    open(mineLessonLevel);
    ASSERT_EQ(scene->level().getLvlType(), "training_mine");
    EXPECT_TRUE(playToTheEnd());
    EXPECT_TRUE(engine::SettingsStore::shared().getBool(LevelManager::mineTrainingKey, false));

    open(mineLessonLevel);
    EXPECT_NE(scene->level().getLvlType(), "training_mine");
}

} // namespace
