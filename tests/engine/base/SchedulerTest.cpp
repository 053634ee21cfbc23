/*
 * Drives a Scheduler by hand with chosen frame times and checks which callbacks run, how often and
 * in what order. Key and target together identify an entry. Entries with an interval collect frame
 * time and run once per whole interval, while those with interval zero run once per update. Two
 * tests go through FrameDriver, which feeds the scheduler frame by frame.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/FrameDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Scheduler;

namespace {

int target = 0; // any address serves as a target
int other = 0;

} // namespace

TEST(Scheduler, CatchesUpOneCallPerWholeIntervalInALongFrame) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule("step", &target, 0.01f, [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.01f);
        ++calls;
    });
    // The callback receives its interval, not the frame time: 0.035 gives three calls of 0.01
    // each.
    scheduler.update(0.035f);
    EXPECT_EQ(calls, 3);
    scheduler.update(0.005f); // 0.005 left over + 0.005
    EXPECT_EQ(calls, 4);
}

TEST(Scheduler, SixtyHertzFramesGiveExactlyOneHundredStepsPerSecond) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule("step", &target, 0.01f, [&](float) { ++calls; });
    engine::FrameDriver frames(scheduler);
    // Sixty frames make one second, but a sixtieth is no multiple of 0.01 and neither is exact in
    // binary. Accumulated rounding could lose the last step and give 99.
    frames.runFixedFrames(60);
    EXPECT_EQ(calls, 100);
}

TEST(Scheduler, ZeroIntervalRunsEveryFrameWithTheFrameTime) {
    Scheduler scheduler;
    std::vector<float> seen;
    scheduler.schedule("frame", &target, 0, [&](float dt) { seen.push_back(dt); });
    scheduler.update(0.02f);
    scheduler.update(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.02f, 0.5f}));
}

TEST(Scheduler, SameKeyAndTargetReplacesDifferentTargetDoesNot) {
    Scheduler scheduler;
    std::string log;
    scheduler.schedule("k", &target, 0, [&](float) { log += "a"; });
    scheduler.schedule("k", &target, 0, [&](float) { log += "b"; });
    scheduler.schedule("k", &other, 0, [&](float) { log += "c"; });
    scheduler.update(0.01f);
    EXPECT_EQ(log, "bc");
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndAddEntriesForTheNextFrame) {
    Scheduler scheduler;
    std::string log;
    scheduler.schedule("self", &target, 0.01f, [&](float) {
        log += "s";
        scheduler.unschedule("self", &target);
        // Added while update is running, so it waits for the next frame, although an interval of
        // zero would otherwise be due at once.
        scheduler.schedule("late", &target, 0, [&](float) { log += "l"; });
    });
    scheduler.update(0.05f); // would be five calls, but it removed itself at the first
    EXPECT_EQ(log, "s");
    scheduler.update(0.01f);
    EXPECT_EQ(log, "sl");
}

TEST(Scheduler, PausedTargetNeitherRunsNorAccumulates) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule("step", &target, 0.01f, [&](float) { ++calls; });
    scheduler.pauseTarget(&target);
    // Had this second been collected during the pause, the update after resuming would make about
    // 101 calls instead of one.
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(0.01f);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, OnceRunsOnceAfterItsDelay) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.scheduleOnce("later", &target, 0.5f, [&](float) { ++calls; });
    scheduler.update(0.49f);
    EXPECT_EQ(calls, 0);
    // By now 2.49 seconds have passed, in which a repeating entry of 0.5 would be due four times.
    scheduler.update(2.0f);
    scheduler.update(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.isScheduled("later", &target));
}

TEST(Scheduler, PerFrameUpdatesRunByPriorityBeforeKeyedCallbacks) {
    Scheduler scheduler;
    std::string log;
    scheduler.schedule("keyed", &target, 0, [&](float) { log += "k"; });
    scheduler.scheduleUpdate(&other, 5, [&](float) { log += "5"; });
    scheduler.scheduleUpdate(&target, -1, [&](float) { log += "1"; });
    // Lower priority numbers run first, and the keyed entry comes last although it was scheduled
    // first.
    scheduler.update(0.01f);
    EXPECT_EQ(log, "15k");
    // Removes both the keyed entry and the per-frame update of this target, so only the other
    // target's "5" is added.
    scheduler.unscheduleAll(&target);
    scheduler.update(0.01f);
    EXPECT_EQ(log, "15k5");
}

TEST(Scheduler, AnExtraStepAdvancesTheGamesEntriesAndLeavesTheWallClocksAlone) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    scheduler.schedule("battle", &target, 0.01f, [&](float) { calls.push_back("battle"); });
    scheduler.schedule(
        "energy", &other, 0.01f, [&](float) { calls.push_back("energy"); }, Scheduler::Clock::wall);
    scheduler.scheduleUpdate(&target, 0, [&](float) { calls.push_back("update"); });
    scheduler.update(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "battle", "energy"}));
    calls.clear();
    scheduler.runExtraStep(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "battle"}));
    // The wall-clock entry did not count the extra step: one frame more is one call more.
    calls.clear();
    scheduler.update(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "battle", "energy"}));
}

TEST(FrameDriver, StoppedDriverRunsNoFrames) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule("step", &target, 0.01f, [&](float) { ++calls; });
    engine::FrameDriver frames(scheduler);
    frames.stop();
    frames.runFixedFrames(10);
    EXPECT_EQ(calls, 0);
    frames.start();
    // Frames asked for while stopped are dropped, not saved up: this one frame gives one call and
    // a count of 1.
    frames.runFrame(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames.frameCount(), 1);
}
