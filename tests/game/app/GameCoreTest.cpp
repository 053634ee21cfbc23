/*
 * Checks the process-wide GameCore as a launch leaves it: its layout values, its first-run answer,
 * and how its update and pause reach the timer registry. The fixture runs `fresh_game::start`
 * before each test, so the flags and timers one test changes are put back before the next. Time
 * passes only where a test steps it, through `stepTicks`, `endFrame` or a direct `update`.
 */
#include "game/app/GameCore.h"

#include "engine/base/AssetFiles.h"
#include "game/core/TimerManager.h"
#include "tests/game/FreshGame.h"
#include "tests/game/core/TimerSteps.h"

#include <gtest/gtest.h>

using timer_steps::endFrame;
using timer_steps::stepTicks;

namespace {

// The long-lived objects as a launch makes them.
class GameCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        // Comes after the asset root is set, because it makes the stash, store and factories anew,
        // and whatever they read from the shared assets has to come from the test's folder.
        fresh_game::start();
    }
};

} // namespace

TEST_F(GameCoreTest, OneInstanceWithLayoutValuesAtZeroUntilTheMenuSetsThem) {
    GameCore* core = GameCore::getInstance();
    EXPECT_EQ(core, GameCore::getInstance());
    EXPECT_EQ(core->layoutScale, 0.0f);
    EXPECT_EQ(core->verticalInset, 0.0f);
    EXPECT_EQ(core->screenCentre, engine::Vec2(0, 0));
    EXPECT_TRUE(core->gamePaused);
}

TEST_F(GameCoreTest, FirstRunAnswersTrueExactlyOnce) {
    GameCore* core = GameCore::getInstance();
    // Asking uses the answer up: `start` set `firstRun` to true, the first call returns that, and
    // later calls return false. A caller that needs the answer twice has to keep it.
    EXPECT_TRUE(core->isFirstRun());
    EXPECT_FALSE(core->isFirstRun());
    EXPECT_FALSE(core->isFirstRun());
}

TEST_F(GameCoreTest, UpdateAppliesTheTimerRegistrysRemovals) {
    auto* timers = TimerManager::getInstance();
    const int id = timers->addBasicTimer(5.0f, nullptr, nullptr);
    timers->removeTimer(id);
    GameCore::getInstance()->update(1.0f / 60);
    // Looked up only after `update`, since a removal is a request that the registry carries out at
    // the frame's update.
    EXPECT_FALSE(timers->getTimer(id));
}

TEST_F(GameCoreTest, PauseLeavesLockedTimersRunningAndRemoveAllKeepsThem) {
    auto* timers = TimerManager::getInstance();
    int lockedTicks = 0;
    int plainTicks = 0;
    // Both lambdas hold references to this test's locals, and the locked timer outlives
    // `removeAllTimers`. The clearing in the next `start`, which takes locked timers too, keeps it
    // from ticking into counters that are gone.
    const int locked = timers->addBasicTimer(10.0f, nullptr, [&](timerInfoStruct) { ++lockedTicks; });
    const int plain = timers->addBasicTimer(10.0f, nullptr, [&](timerInfoStruct) { ++plainTicks; });
    timers->lockTimer(locked);

    GameCore::getInstance()->setPauseGame(true);
    EXPECT_TRUE(GameCore::getInstance()->gamePaused);
    const float remainsAtPause = timers->getTimer(plain)->getRemains();
    stepTicks(10);
    EXPECT_EQ(lockedTicks, 10);
    EXPECT_EQ(plainTicks, 0);
    // Compared exactly, not within a tolerance: a paused timer must not lose even a fraction of
    // its time.
    EXPECT_EQ(timers->getTimer(plain)->getRemains(), remainsAtPause);

    GameCore::getInstance()->setPauseGame(false);
    stepTicks(3);
    // Three, not thirteen: the ten steps spent paused are not made up for afterwards.
    EXPECT_EQ(plainTicks, 3);

    timers->removeAllTimers();
    endFrame();
    EXPECT_TRUE(timers->getTimer(locked));
    EXPECT_FALSE(timers->getTimer(plain));
}
