/*
 * Runs actions on bare nodes, without a stage, and checks where they end, how many frames they
 * take and what happens when they are stopped or changed midway. Time moves only when runFrames()
 * updates the shared action manager in steps of a sixtieth of a second, so durations translate
 * into exact frame counts: 0.5 s is 30 frames. Since the manager is shared, actions are expected
 * to go away with the nodes they run on.
 */
#include "engine/scene/ActionManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;
namespace a = engine::actions;

namespace {

constexpr float frameSeconds = 1 / 60.0f;

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        ActionManager::main().update(frameSeconds);
    }
}

// The number of frames until `node` has no running action, at most `limit`.
int framesUntilIdle(Node& node, int limit = 1000) {
    // Counts from 1 because the check follows the update: an action that finishes in its first
    // update takes one frame.
    for (int frame = 1; frame <= limit; ++frame) {
        runFrames(1);
        if (node.runningActionCount() == 0) {
            return frame;
        }
    }
    // No case expects −1, so an action that never ends fails the comparison instead of hanging the
    // test.
    return -1;
}

} // namespace

// Every case gets a fresh node at (0, 10) with scale 2. Starting away from the defaults makes
// relative actions distinguishable from absolute ones.
TEST(ActionTest, EndStatesAndLengthsInFrames) {
    struct Case {
        const char* name;
        // A factory rather than a finished action, so that each action is created just before its
        // own node runs it.
        std::function<IntervalActionPtr()> make;
        int frames;
        std::function<void(const Node&)> check;
    };
    const Case cases[] = {
        {"moveTo",
         [] {
             return a::moveTo(0.5f, {100, 50});
         },
         30,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{100, 50}));
         }},
        {"moveBy",
         [] {
             return a::moveBy(1, {-10, 5});
         },
         60,
         [](const Node& n) {
             // Relative to the start: (0, 10) + (−10, 5) = (−10, 15).
             EXPECT_EQ(n.position(), (Vec2{-10, 15}));
         }},
        {"bezierTo",
         [] {
             return a::bezierTo(0.25f, {50, 200}, {100, 300}, {400, 10});
         },
         15,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{400, 10}));
         }},
        {"scaleTo", [] { return a::scaleTo(0.1f, 0, 1); }, 6,
         [](const Node& n) { EXPECT_EQ(n.scaleX(), 0); }},
        {"scaleBy", [] { return a::scaleBy(0.2f, 3, 0.5f); }, 12,
         [](const Node& n) {
             // scaleBy multiplies the current scale of 2: 2 · 3 = 6 across and 2 · 0.5 = 1
             // upwards.
             EXPECT_FLOAT_EQ(n.scaleX(), 6);
             EXPECT_FLOAT_EQ(n.scaleY(), 1);
         }},
        {"fadeOut", [] { return a::fadeOut(0.3f); }, 18, [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"fadeTo", [] { return a::fadeTo(1, 100); }, 60, [](const Node& n) { EXPECT_EQ(n.opacity(), 100); }},
        {"rotateBy", [] { return a::rotateBy(0.5f, 90); }, 30,
         [](const Node& n) { EXPECT_EQ(n.rotation(), 90); }},
        {"hide", [] { return a::hide(); }, 1, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"sequence",
         [] {
             return a::sequence(a::moveBy(0.5f, {10, 0}), a::moveBy(0.5f, {0, 10}));
         },
         60,
         [](const Node& n) {
             // The steps follow one another: 30 + 30 frames, and (0, 10) + (10, 0) + (0, 10) =
             // (10, 20).
             EXPECT_EQ(n.position(), (Vec2{10, 20}));
         }},
        {"spawn",
         [] {
             return a::spawn(a::moveBy(0.5f, {10, 0}), a::fadeOut(1));
         },
         60,
         [](const Node& n) {
             // Both parts start together and the longer one sets the length: the move is over
             // after 30 frames, the fade after 60.
             EXPECT_EQ(n.position(), (Vec2{10, 10}));
             EXPECT_EQ(n.opacity(), 0);
         }},
        {"repeat",
         [] {
             // One round takes 0.1 s, or 6 frames, and moves y by −3 + 5 = 2. Two rounds take 12
             // frames and end at 10 + 2 · 2 = 14.
             return a::repeat(a::sequence(a::moveBy(0.05f, {0, -3}), a::moveBy(0.05f, {0, 5})), 2);
         },
         12, [](const Node& n) { EXPECT_NEAR(n.position().y, 14, 1e-4f); }},
        {"eased back-in",
         [] {
             return a::eased(Ease::BackIn, a::moveTo(0.5f, {0, 60}));
         },
         30,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{0, 60}));
         }},
        {"delay", [] { return a::delay(2); }, 120,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{0, 10}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node node;
        node.setPosition(0, 10);
        node.setScale(2);
        node.runAction(c.make());
        EXPECT_EQ(framesUntilIdle(node), c.frames);
        c.check(node);
    }
}

TEST(ActionTest, SequenceStartsEachStepFromTheStateThePreviousOneLeft) {
    Node node;
    std::string log;
    // The callback reads the position when it runs, not when the sequence is built, so it shows
    // where moveTo left the node.
    node.runAction(a::sequence(a::callFunc([&] { log += "a"; }), a::moveTo(0.5f, {30, 0}),
                               a::callFunc([&] { log += "b" + std::to_string(int(node.position().x)); }),
                               a::moveBy(0.5f, {0, 30}), a::callFunc([&] { log += "c"; })));
    // A callback takes no time of its own: "a" is logged in the first frame, and the move behind
    // it still ends on frame 30, together with "b".
    runFrames(1);
    EXPECT_EQ(log, "a");
    runFrames(29);
    EXPECT_EQ(log, "ab30");
    runFrames(30);
    EXPECT_EQ(log, "ab30c");
    // moveBy has to take its start when its turn comes: from (30, 0) it reaches (30, 30), while a
    // start read at the beginning would lose the first move.
    EXPECT_EQ(node.position(), (Vec2{30, 30}));
}

TEST(ActionTest, MidwayStateIsLinearUnlessEased) {
    Node linear;
    Node bouncing;
    linear.runAction(a::moveTo(1, {100, 0}));
    bouncing.runAction(a::eased(Ease::BounceInOut, a::moveTo(1, {100, 0})));
    // 15 frames are 0.25 s, a quarter of the way to 100.
    runFrames(15);
    EXPECT_NEAR(linear.position().x, 25, 1e-3f);
    EXPECT_NE(bouncing.position().x, linear.position().x);
}

TEST(ActionTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the numeric values from Linear to ElasticInOut, so an ease declared outside that range
    // would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::ElasticInOut); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 0), 0);
        EXPECT_EQ(applyEase(static_cast<Ease>(e), 1), 1);
    }
    EXPECT_LT(applyEase(Ease::BackIn, 0.2f), 0); // back-in pulls back before it goes
    EXPECT_NEAR(applyEase(Ease::QuadInOut, 0.5f), 0.5f, 1e-6f);
    // Quadratic ease-out at the middle: 1 − (1 − 0.5)² = 0.75.
    EXPECT_NEAR(applyEase(Ease::QuadOut, 0.5f), 0.75f, 1e-6f);
}

TEST(ActionTest, RepeatCountsRoundsAndForeverNeverEnds) {
    Node node;
    int rounds = 0;
    node.runAction(a::repeat(a::sequence(a::delay(0.1f), a::callFunc([&] { ++rounds; })), 3));
    // Three rounds of 0.1 s are 3 · 6 = 18 frames; the callbacks add none.
    EXPECT_EQ(framesUntilIdle(node), 18);
    EXPECT_EQ(rounds, 3);

    Node bobbing;
    bobbing.runAction(a::repeatForever(a::sequence(a::moveTo(0.7f, {0, -20}), a::moveTo(0.7f, {0, 0}))));
    // 42 frames complete the 0.7 s move to −20, and 21 more cover half of the way back, which is
    // −10.
    runFrames(42 + 21); // one and a half rounds
    EXPECT_NEAR(bobbing.position().y, -10, 1e-3f);
    EXPECT_EQ(bobbing.runningActionCount(), 1u);
}

TEST(ActionTest, TagsSelectWhatStops) {
    Node node;
    node.runAction(a::repeatForever(a::moveBy(0.1f, {1, 0})))->setTag(1354);
    node.runAction(a::fadeOut(1))->setTag(7);
    ASSERT_NE(node.actionByTag(1354), nullptr);
    node.stopActionByTag(1354);
    EXPECT_EQ(node.actionByTag(1354), nullptr);
    EXPECT_EQ(node.runningActionCount(), 1u);
    runFrames(6);
    // The move was stopped before any frame ran, so the position is untouched.
    EXPECT_EQ(node.position(), (Vec2{0, 0}));
    node.stopAllActions();
    EXPECT_EQ(node.runningActionCount(), 0u);
}

TEST(ActionTest, CallbacksMayStopOrStartActionsOnTheirOwnNode) {
    Node node;
    // The callback stops the very sequence that is running it, then starts another action. The
    // manager must therefore keep the current action alive until it returns and cope with its list
    // changing during the update.
    node.runAction(a::sequence(a::delay(0.1f), a::callFunc([&] {
                                   node.stopAllActions();
                                   node.runAction(a::moveTo(0.1f, {5, 5}));
                               })));
    node.runAction(a::moveBy(1, {100, 0}));
    runFrames(6); // the callback stops both actions
    const Vec2 stoppedAt = node.position();
    EXPECT_EQ(node.runningActionCount(), 1u); // only the new one
    // The new move lasts 0.1 s and needs these 6 frames to arrive.
    runFrames(6);
    EXPECT_EQ(node.position(), (Vec2{5, 5}));
    // Six of 60 frames take the moveBy to 10 at most, so anything from 11 on would mean that it
    // kept running.
    EXPECT_LT(stoppedAt.x, 11);
}

TEST(ActionTest, RemoveSelfTakesTheNodeOutOfItsParent) {
    Node parent;
    Node* child = parent.addChild(std::make_unique<Node>());
    child->runAction(a::sequence(a::scaleTo(0.1f, 0), a::removeSelf()));
    runFrames(6);
    EXPECT_EQ(parent.childCount(), 0u);
    // The child was only taken out of the tree while its own action ran; this call frees it.
    Node::releaseRemovedNodes();
}
