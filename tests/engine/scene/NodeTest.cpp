/*
 * Tests the scene graph's nodes: transforms between spaces, the version counter that tells
 * searches the tree has changed, child order, name lookup, inherited colour, and the lifetime of
 * actions and scheduled callbacks. The transform and search tests work on nodes alone, while the
 * timing tests drive the shared stage with frames of 1/60 second. Parents own their children
 * through unique_ptr, so the raw pointers returned by addChild() are valid only while the node
 * stays owned.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace engine;

namespace {

// Tolerance is needed because rotation and scaling leave small float errors.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

std::unique_ptr<Node> named(const std::string& name, int z = 0) {
    auto node = std::make_unique<Node>();
    node->setName(name);
    node->setLocalZOrder(z);
    return node;
}

} // namespace

TEST(NodeTest, WorldSpaceFollowsAnchorsScaleAndRotation) {
    Node root;
    Node* outer = root.addChild(std::make_unique<Node>());
    outer->setContentSize({200, 100});
    outer->setAnchorPoint({0.5f, 0.5f});
    outer->setPosition(1000, 500);
    outer->setScale(2);
    // The outer content's bottom-left corner sits at position − anchor·size·scale.
    expectNear(outer->convertToWorldSpace({0, 0}), {800, 400});

    Node* inner = outer->addChild(std::make_unique<Node>());
    inner->setPosition(10, 20);
    inner->setScaleX(-1); // mirrored
    // The mirror acts before the position: 5 becomes −5, plus 10 gives 5, and the outer scale
    // doubles it to 10, so x is 810. y is 400 + 40 = 440. The inner node has no content size, so
    // its anchor shifts nothing.
    expectNear(inner->convertToWorldSpace({5, 0}), {800 + 2 * (10 - 5), 400 + 2 * 20});

    inner->setScaleX(1);
    inner->setRotation(90); // clockwise: +x in the node points to −y in the parent
    // The turn takes (5, 0) to (0, −5); adding the position gives (10, 15), and the outer scale
    // and corner make it (820, 430).
    expectNear(inner->convertToWorldSpace({5, 0}), {800 + 2 * 10, 400 + 2 * (20 - 5)});

    const Vec2 world{913, 377};
    // The round trip passes through a rotation, a scale and two offsets, so an inverse that
    // applied them in the wrong order would not return to the starting point.
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
}

TEST(NodeTest, TheTransformFollowsEveryChangeMadeAfterItWasAskedFor) {
    const std::pair<const char*, std::function<void(Node&)>> changes[] = {
        {"position", [](Node& n) { n.setPosition(7, 9); }},
        {"position x", [](Node& n) { n.setPositionX(7); }},
        {"position y", [](Node& n) { n.setPositionY(9); }},
        {"anchor",
         [](Node& n) {
             n.setAnchorPoint({1, 0.25f});
         }},
        {"content size",
         [](Node& n) {
             n.setContentSize({30, 60});
         }},
        {"scale", [](Node& n) { n.setScale(3); }},
        {"scale x and y", [](Node& n) { n.setScale(-1, 2); }},
        {"scale x", [](Node& n) { n.setScaleX(-2); }},
        {"scale y", [](Node& n) { n.setScaleY(0.5f); }},
        {"rotation", [](Node& n) { n.setRotation(30); }},
    };
    const auto prepared = [] {
        auto node = std::make_unique<Node>();
        node->setContentSize({10, 20});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(100, 50);
        return node;
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Two equal nodes get the same change, but only asked has its transform computed
        // beforehand. If a setter failed to invalidate a stored transform, asked would keep its
        // old placement and differ from fresh.
        auto asked = prepared(), fresh = prepared();
        (void)asked->nodeToParentTransform();
        change(*asked);
        change(*fresh);
        expectNear(asked->convertToWorldSpace({3, 4}), fresh->convertToWorldSpace({3, 4}));
        expectNear(asked->convertToWorldSpace({-5, 8}), fresh->convertToWorldSpace({-5, 8}));
    }
}

TEST(NodeTest, TheTreeVersionMovesOnWithEveryChangeASearchCouldSee) {
    Node root;
    Node* child = root.addChild(named("a"));
    // Tests for a difference, not for a step of one, because a single operation may move the
    // counter several times.
    const auto movesOn = [](const std::function<void()>& change) {
        const unsigned long before = Node::treeVersion();
        change();
        return Node::treeVersion() != before;
    };
    EXPECT_TRUE(movesOn([&] { root.addChild(named("b")); }));
    EXPECT_TRUE(movesOn([&] { child->setName("c"); }));
    EXPECT_TRUE(movesOn([&] { child->setVisible(false); }));
    EXPECT_TRUE(movesOn([&] { child->setVisible(true); }));
    EXPECT_TRUE(movesOn([&] { child->setLocalZOrder(3); }));
    // Afterwards the tree has the same shape as before, yet the version must still have moved: a
    // search result remembered in between could point to d.
    EXPECT_TRUE(movesOn([&] { child->addChild(named("d"))->removeFromParent(); }));
    // The returned unique_ptr is discarded, which destroys the node at once. child dangles from
    // here and must not be used again.
    EXPECT_TRUE(movesOn([&] { (void)child->detachFromParent(); }));
    EXPECT_TRUE(movesOn([&] { root.removeAllChildren(); }));
    Node::releaseRemovedNodes();
    // What no search sees leaves it as it was.
    Node* kept = root.addChild(named("e"));
    // Visibility and z-order are set to the values they already have, so nothing changes. The
    // position does change, but searches by name do not depend on it.
    EXPECT_FALSE(movesOn([&] { kept->setVisible(true); }));
    EXPECT_FALSE(movesOn([&] { kept->setLocalZOrder(0); }));
    EXPECT_FALSE(movesOn([&] { kept->setPosition(5, 5); }));
}

TEST(NodeTest, BoundingBoxCoversScaledMirroredAndRotatedContent) {
    Node node;
    node.setContentSize({100, 50});
    node.setAnchorPoint({0.5f, 0});
    node.setPosition(300, 200);
    node.setScale(-1, 2); // mirroring keeps the box where it was
    const Rect box = node.boundingBox();
    // The anchor is in the middle horizontally, so the box runs 50 to either side of 300, from 250
    // to 350. Vertically it starts at the position, 200, and the scale of 2 turns 50 into 100.
    EXPECT_FLOAT_EQ(box.minX(), 250);
    EXPECT_FLOAT_EQ(box.minY(), 200);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    EXPECT_FLOAT_EQ(box.size.height, 100);

    node.setScale(1);
    node.setRotation(90);
    // A quarter turn swaps the sides: 100×50 becomes 50×100.
    EXPECT_NEAR(node.boundingBox().size.width, 50, 1e-3f);
    EXPECT_NEAR(node.boundingBox().size.height, 100, 1e-3f);
}

TEST(NodeTest, ChildrenOrderByZThenArrival) {
    Node root;
    root.addChild(named("a", 1));
    root.addChild(named("b", -1));
    root.addChild(named("c", 1));
    Node* d = root.addChild(named("d", 0));
    // d arrives with z 0, between b and a; raising it to 5 must move it to the end. a and c share
    // z 1 and keep their order of arrival.
    d->setLocalZOrder(5);
    std::string order;
    for (const auto& child : root.children()) {
        order += child->name();
    }
    EXPECT_EQ(order, "bacd");
}

TEST(NodeTest, FindsDescendantsBreadthFirstNeverTheRoot) {
    Node root;
    root.setName("target");
    // This target is three levels down in the branch added first, the other one two levels down in
    // a later branch. A depth-first search would return deep, a breadth-first one returns shallow.
    // The root carries the name as well and must not be returned.
    Node* deep = root.addChild(named("branch"))->addChild(named("inner"))->addChild(named("target"));
    Node* shallow = root.addChild(named("other"))->addChild(named("target"));
    EXPECT_EQ(root.findDescendantByName("target"), shallow);
    shallow->setName("renamed");
    EXPECT_EQ(root.findDescendantByName("target"), deep);
    EXPECT_EQ(root.findDescendantByName("missing"), nullptr);
    // childByName() looks at direct children only, and the remaining target is deeper.
    EXPECT_EQ(root.childByName("target"), nullptr);
}

TEST(NodeTest, OpacityAndColourCascade) {
    Node root;
    root.setOpacity(128);
    root.setColor({255, 0, 128});
    Node* child = root.addChild(std::make_unique<Node>());
    child->setOpacity(128);
    child->setColor({128, 255, 255});
    // 128/255 is about 0.502, and its square about 0.252. Colours multiply per channel in the same
    // way: 255·128/255 = 128, 0·255/255 = 0 and 128·255/255 = 128.
    EXPECT_NEAR(child->displayedOpacity(), 0.25f, 0.01f);
    EXPECT_EQ(child->displayedColor(), (Color3B{128, 0, 128}));
}

TEST(NodeTest, RemovalCleansUpAtOnceAndFreesAtFrameEnd) {
    auto scene = std::make_unique<Node>();
    Node* child = scene->addChild(std::make_unique<Node>());
    Node* grandchild = child->addChild(std::make_unique<Node>());
    int ticks = 0;
    // An interval of 0 ticks once per frame. The callback sits on the grandchild, so the test
    // shows that removing a node stops its whole subtree.
    grandchild->schedule("tick", 0, [&](float) { ++ticks; });
    grandchild->runAction(actions::moveBy(1, {100, 0}));

    // A callback removes the node it runs on, through its parent: that must be safe.
    child->runAction(
        actions::sequence(actions::delay(0.1f), actions::callFunc([child] { child->removeFromParent(); })));
    // The delay of 0.1 s is about six frames, so ten frames carry the run past the removal. child
    // and grandchild must not be touched after this loop.
    for (int frame = 0; frame < 10; ++frame) {
        Stage::shared().runFrame(1 / 60.0f);
    }
    EXPECT_EQ(scene->childCount(), 0u);
    const int ticksAtRemoval = ticks;
    Stage::shared().runFrame(1 / 60.0f);
    EXPECT_EQ(ticks, ticksAtRemoval);
}

TEST(NodeTest, DetachKeepsActionsRunning) {
    Node root;
    Node* child = root.addChild(std::make_unique<Node>());
    child->runAction(actions::moveTo(0.5f, {60, 0}));
    // The caller now owns the node, and the move action stays with it while it has no parent.
    std::unique_ptr<Node> detached = child->detachFromParent();
    ASSERT_EQ(detached.get(), child);
    Node elsewhere;
    Node* moved = elsewhere.addChild(std::move(detached));
    // Thirty frames of 1/60 s make up the action's full half second.
    for (int frame = 0; frame < 30; ++frame) {
        Stage::shared().runFrame(1 / 60.0f);
    }
    EXPECT_EQ(moved->position(), (Vec2{60, 0}));
}

TEST(NodeTest, PauseHoldsActionsAndScheduledCallbacks) {
    Node node;
    int ticks = 0;
    node.schedule("tick", 0, [&](float) { ++ticks; });
    node.runAction(actions::moveTo(1, {60, 0}));
    // Pausing comes before any frame has run, so both the tick count and the position must still
    // be at their starting values after half a second.
    node.pause();
    for (int frame = 0; frame < 30; ++frame) {
        Stage::shared().runFrame(1 / 60.0f);
    }
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node.position(), (Vec2{0, 0}));
    node.resume();
    // The action needs its full second after resume(): paused time does not count towards it. The
    // same 60 frames give exactly 60 ticks, so ticks missed during the pause are not made up.
    for (int frame = 0; frame < 60; ++frame) {
        Stage::shared().runFrame(1 / 60.0f);
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(node.position(), (Vec2{60, 0}));
}
