/*
 * Checks how an AnimationState plays, queues and layers clips and writes the result into a
 * Skeleton. The fixture parses a small embedded document for each test, and step() advances time
 * and then poses, so the expectations after it read the pose of that moment. Clip values are added
 * to the setup pose: bone b rests at angle 5, so turn shows 55 after half a second. The expected
 * numbers come from linear interpolation between two keys.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One bone "b" with a clip "turn" (angle 0 to 100 over 1 s), "lift" (y 0 to 10 over 0.5 s) and a
// clip "spin" of another bone, so tracks can be layered.
const char* document = R"({
  "skeleton": {"width": 10, "height": 10},
  "bones": [{"name": "root"}, {"name": "b", "parent": "root", "angle": 5}, {"name": "c", "parent": "root"}],
  "animations": {
    "turn": {"bones": {"b": {"angle": [{"time": 0, "value": 0}, {"time": 1, "value": 100}]}}},
    "lift": {"bones": {"b": {"move": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 10}]}}},
    "spin": {"bones": {"b": {"angle": [{"time": 0, "value": 50}, {"time": 1, "value": 50}]}}}
  }
})";

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest()
        : data(SkeletonJson(nullptr).read(document, "Test/skeleton.json")), skeleton(*data), state(*data) {}

    // Steps like the frame loop: advance, then pose.
    void step(float seconds) {
        // Applying first would pose the moment before the advance, one step behind what the tests
        // expect.
        state.update(seconds);
        state.apply(skeleton);
    }
    // Index 1 is bone b, because bones keep the order of the document, where root comes first.
    float angle() const { return skeleton.bones()[1].angle; }
    float lift() const { return skeleton.bones()[1].y; }

    // Must stay the first member: skeleton and state are constructed from *data, and members are
    // built in declaration order and destroyed in reverse.
    std::unique_ptr<SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
};

} // namespace

TEST_F(AnimationStateTest, QueuedEntryStartsWhenTheCurrentOneEndsPlusItsDelay) {
    std::vector<std::string> completed;
    state.setCompleteListener(
        [&](int track, const std::string& name) { completed.push_back(std::to_string(track) + name); });
    state.setAnimation(0, "lift", false);
    TrackEntry* queued = state.addAnimation(0, "turn", false, 0.25f);
    ASSERT_TRUE(queued);
    step(0.4f);
    EXPECT_NEAR(lift(), 8, 1e-4);
    EXPECT_NE(state.current(0), queued);
    step(0.2f); // lift ends at 0.5; the delay runs until 0.75 with lift's last pose held
    // The entry is current as soon as lift ends, although its delay is still running. It starts to
    // move at 0.75, so at 0.85 it adds 10 to the resting angle 5.
    EXPECT_EQ(state.current(0), queued);
    EXPECT_FLOAT_EQ(lift(), 10);
    EXPECT_FLOAT_EQ(angle(), 5);
    EXPECT_EQ(completed, std::vector<std::string>{"0lift"});
    step(0.25f); // 0.85: turn has played 0.1 s
    EXPECT_NEAR(angle(), 5 + 10, 1e-3);
}

TEST_F(AnimationStateTest, QueueOnAnEmptyOrFinishedTrackWaitsOnlyItsDelay) {
    state.addAnimation(0, "turn", false, 0.5f);
    step(0.4f);
    EXPECT_FLOAT_EQ(angle(), 5); // still waiting
    step(0.2f);
    EXPECT_NEAR(angle(), 15, 1e-3);

    state.setAnimation(1, "lift", false);
    step(2); // lift has long finished
    // No step follows: on a finished track and without a delay, the new entry is current as soon
    // as addAnimation returns.
    TrackEntry* after = state.addAnimation(1, "lift", false, 0);
    EXPECT_EQ(state.current(1), after);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesTheFirstFrameAndHoldsTheQueue) {
    TrackEntry* entry = state.setAnimation(0, "turn", true);
    // The 120 frames last two seconds, twice the length of turn, but at time scale 0 the clip
    // never reaches an end, so lift stays queued. At scale 2 a step of 0.25 s plays 0.5 s of the
    // clip: 5 + 50 = 55.
    entry->setTimeScale(0);
    state.addAnimation(0, "lift", false, 0);
    for (int frame = 0; frame < 120; ++frame) {
        step(1 / 60.0f);
    }
    EXPECT_FLOAT_EQ(angle(), 5);
    EXPECT_EQ(state.current(0), entry);
    entry->setTimeScale(2);
    step(0.25f);
    EXPECT_NEAR(angle(), 55, 1e-3);
}

TEST_F(AnimationStateTest, CompletionFiresOncePerLoopEndForTheEntryAndTheState) {
    int entryCalls = 0, stateCalls = 0;
    TrackEntry* entry = state.setAnimation(0, "lift", true);
    entry->setCompleteListener([&] { ++entryCalls; });
    state.setCompleteListener([&](int, const std::string&) { ++stateCalls; });
    for (int frame = 0; frame < 4; ++frame) { // one second: two passes of 0.5 s
        step(0.25f);
    }
    EXPECT_EQ(entryCalls, 2);
    EXPECT_EQ(stateCalls, 2);
    step(1.25f); // one long frame crosses the boundaries at 1.5 and 2.0
    EXPECT_EQ(entryCalls, 4);

    TrackEntry* once = state.setAnimation(0, "lift", false);
    int onceCalls = 0;
    once->setCompleteListener([&] { ++onceCalls; });
    // Two seconds are four times the length of lift, yet a single play reports its end once and
    // not once per elapsed length.
    for (int frame = 0; frame < 120; ++frame) {
        step(1 / 60.0f);
    }
    EXPECT_EQ(onceCalls, 1);
}

TEST_F(AnimationStateTest, ListenersMayReplaceOrClearTheTrackThatCompleted) {
    TrackEntry* entry = state.setAnimation(0, "lift", false);
    // The callback drops the very entry that is calling it, so the step in progress has to cope
    // with its track being replaced.
    entry->setCompleteListener([&] {
        state.clearTracks();
        state.setAnimation(0, "turn", false);
    });
    step(0.6f);
    ASSERT_TRUE(state.current(0));
    EXPECT_EQ(state.current(0)->animation().name(), "turn");
    // 55 is 5 plus exactly 0.5 s of turn: the 0.1 s by which the first step overran lift is not
    // handed on to the new entry.
    step(0.5f);
    EXPECT_NEAR(angle(), 55, 1e-3);
}

TEST_F(AnimationStateTest, HigherTracksOverrideWhatTheyKeyAndClearingKeepsThePose) {
    state.setAnimation(0, "turn", true);
    state.setAnimation(1, "spin", true);
    state.setAnimation(2, "lift", false);
    step(0.5f);
    EXPECT_FLOAT_EQ(angle(), 55); // track 1 wins over track 0
    EXPECT_FLOAT_EQ(lift(), 10);

    // No other track keys the y of b, so its 10 stays in the skeleton until setBonesToSetupPose()
    // puts back 0.
    state.clearTrack(1);
    state.clearTrack(2);
    EXPECT_FALSE(state.current(2));
    step(0); // clearing does not reset what the cleared tracks posed
    EXPECT_NEAR(angle(), 55, 1e-3);
    EXPECT_FLOAT_EQ(lift(), 10);

    state.clearTracks();
    skeleton.setBonesToSetupPose();
    EXPECT_FLOAT_EQ(angle(), 5);
    EXPECT_FLOAT_EQ(lift(), 0);
}

TEST_F(AnimationStateTest, AnEndedSinglePlayLeavesItsBonesToTheTracksBelow) {
    state.setAnimation(0, "turn", true);
    state.setAnimation(1, "spin", false);
    // The looping turn has wrapped to 0.25 s and would give 30 by itself, so 55 can only come from
    // the constant 50 of spin.
    step(1.25f); // the spin ended at 1.0; its last frame still wins this once
    EXPECT_FLOAT_EQ(angle(), 55);
    EXPECT_TRUE(state.current(1));
    step(0.5f); // from now on the turn on track 0 has the bone again
    EXPECT_NEAR(angle(), 5 + 75, 1e-3);
}

TEST_F(AnimationStateTest, UnknownNamesGiveNoEntryAndAreLoggedOnce) {
    std::vector<std::string> warnings;
    const Log::Sink previous =
        Log::setSink([&](LogLevel, const std::string& message) { warnings.push_back(message); });
    EXPECT_FALSE(state.setAnimation(0, "dance", true));
    EXPECT_FALSE(state.addAnimation(0, "dance", true, 0));
    EXPECT_FALSE(state.setAnimation(-1, "turn", true));
    EXPECT_FALSE(state.setAnimation(AnimationState::maxTracks, "turn", true));
    step(1);
    // Restored before the assertions, since a failing ASSERT returns at once and would leave a
    // sink that refers to a dead local.
    Log::setSink(previous);
    // The two calls with 'dance' share one warning, and the two track numbers out of range add one
    // each.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "skeleton Test/skeleton.json has no animation 'dance'");
    EXPECT_FALSE(state.current(0));
}
