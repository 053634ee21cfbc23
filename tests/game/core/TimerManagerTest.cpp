/*
 * Steps the shared timer manager by hand and checks what its timers report and when they go. The
 * scheduler moves timers on in ticks of 0.01 s, while those that finished or were removed leave
 * the registry in the manager's own update; stepTicks does the first and endFrame the second, so a
 * test can look at the state in between. The manager is a singleton, and the test on ids needs one
 * that has not yet handed out an id.
 */
#include "game/core/TimerManager.h"

#include "engine/base/FrameDriver.h"
#include "tests/game/core/TimerSteps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using timer_steps::endFrame;
using timer_steps::stepTicks;

TEST(TimerManager, ThirtyStepsForPointThreeSecondsThenOnFinishOnce) {
    auto* timers = TimerManager::getInstance();
    std::vector<timerInfoStruct> ticks;
    int finished = 0;
    const int id = timers->addBasicTimer(
        0.3f, [&] { ++finished; }, [&](timerInfoStruct info) { ticks.push_back(info); });
    EXPECT_EQ(timers->getTimer(id)->totalTicks, 30);
    EXPECT_EQ(timers->getTimer(id)->getRemains(), -1.0f);
    // Ten steps more than the timer has ticks: they must add neither a tick nor a second finish.
    stepTicks(40);
    ASSERT_EQ(ticks.size(), 30u);
    EXPECT_FLOAT_EQ(ticks.front().progress, 100.0f / 30.0f);
    EXPECT_FLOAT_EQ(ticks.back().progress, 100.0f);
    EXPECT_FLOAT_EQ(ticks.back().remains, 0.0f);
    EXPECT_FLOAT_EQ(ticks.back().spend, 0.3f);
    EXPECT_EQ(finished, 1);
    // Finished timers stay registered until the frame ends.
    EXPECT_TRUE(timers->getTimer(id));
    endFrame();
    EXPECT_FALSE(timers->getTimer(id));
}

TEST(TimerManager, TickCountsAreTruncatedInSinglePrecision) {
    auto* timers = TimerManager::getInstance();
    // Floats near one billion lie 64 apart, so the last count is 999999936, a multiple of 64, and
    // not 999999900.
    const std::vector<std::pair<float, int>> cases = {{0.3f, 30}, {900.0f, 90000}, {9999999.0f, 999999936}};
    for (const auto& [duration, expected] : cases) {
        const int id = timers->addBasicTimer(duration, nullptr, nullptr);
        EXPECT_EQ(timers->getTimer(id)->totalTicks, expected) << duration;
    }
}

TEST(TimerManager, MixedFramesStepEveryHundredthOfASecondWithCatchUp) {
    auto* timers = TimerManager::getInstance();
    int ticks = 0;
    timers->addBasicTimer(1.0f, nullptr, [&](timerInfoStruct) { ++ticks; });
    engine::FrameDriver frames(engine::Scheduler::main());
    // Thirty frames make 50 ticks, so some frames must run two; the 0.25 s frame below then adds
    // 25.
    frames.runFixedFrames(30); // 0.5 s at 60 Hz
    EXPECT_EQ(ticks, 50);
    frames.runFrame(0.25f); // one long frame catches up
    EXPECT_EQ(ticks, 75);
}

TEST(TimerManager, ZeroTickTimerFinishesOnItsFirstStep) {
    auto* timers = TimerManager::getInstance();
    int finished = 0;
    float lastProgress = 0;
    // 0.004 s is less than one tick, so the count truncates to 0. The timer still reports a step
    // at 100 percent and finishes once.
    const int id = timers->addBasicTimer(
        0.004f, [&] { ++finished; }, [&](timerInfoStruct info) { lastProgress = info.progress; });
    stepTicks(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(lastProgress, 100.0f);
    EXPECT_EQ(timers->getTimer(id)->getRemains(), 0.0f);
}

TEST(TimerManager, RemovalIsDeferredToTheNextUpdateAndTheTimerRunsUntilThen) {
    auto* timers = TimerManager::getInstance();
    int ticks = 0;
    const int id = timers->addBasicTimer(1.0f, nullptr, [&](timerInfoStruct) { ++ticks; });
    timers->removeTimer(id);
    EXPECT_TRUE(timers->getTimer(id));
    stepTicks(2);
    EXPECT_EQ(ticks, 2);
    endFrame();
    EXPECT_FALSE(timers->getTimer(id));
    stepTicks(5);
    EXPECT_EQ(ticks, 2);
    // An empty pointer answers 0 and ignores pause and resume.
    EXPECT_EQ(timers->getTimer(id)->getProgress(), 0.0f);
    EXPECT_EQ(timers->getTimer(12345)->getSpend(), 0.0f);
    timers->getTimer(id)->pause();
    timers->removeTimer(777); // unknown ids are harmless
    endFrame();
}

TEST(TimerManager, IdsGrowFromOneAndAreNeverReused) {
    auto* timers = TimerManager::getInstance();
    const int first = timers->addBasicTimer(0.01f, nullptr, nullptr);
    EXPECT_EQ(first, 1);
    stepTicks(1);
    endFrame();
    EXPECT_EQ(timers->addBasicTimer(1.0f, nullptr, nullptr), 2);
    timers->removeAllTimers();
    endFrame();
    EXPECT_TRUE(timers->timers.empty());
    // The ids go on from 3 even after the registry has been emptied.
    EXPECT_EQ(timers->addBasicTimer(1.0f, nullptr, nullptr), 3);
}

TEST(TimerManager, OnFinishMayStartANewTimerAndQueryTheFinishedOne) {
    auto* timers = TimerManager::getInstance();
    int second = -1;
    float remainsSeen = -2;
    int first = 0;
    // The callback captures `first` by reference and runs in a later step, so it sees the id
    // assigned here.
    first = timers->addBasicTimer(
        0.02f,
        [&] {
            remainsSeen = timers->getTimer(first)->getRemains();
            second = timers->addBasicTimer(0.01f, nullptr, nullptr);
        },
        nullptr);
    stepTicks(2);
    EXPECT_EQ(remainsSeen, 0.0f);
    EXPECT_EQ(second, first + 1);
    // The new timer lasts a single tick yet is not in the set: it does not run within the step
    // that started it.
    EXPECT_EQ(timers->pendingRemovals, std::set<int>{first});
}
