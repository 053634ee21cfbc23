/*
 * Checks the scene node that wraps a skeleton and its animation state, using the Figure fixture.
 * Time reaches the node either through the main Scheduler, one sixtieth of a second per frame(),
 * or by a direct update(). The results are read back as bone angles, bone positions in node space
 * and drawn vertices.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/DrawList.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/Figure.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() : node(std::make_unique<SkeletonAnimation>(*figure.data)) {}
    float armAngle() const { return node->skeleton().bones()[data->findBone("arm")].angle; }
    static void frame() { Scheduler::main().update(1 / 60.0f); }

    Figure figure;
    // A reference into figure, so figure has to be declared before it.
    const std::unique_ptr<SkeletonData>& data = figure.data;
    std::unique_ptr<SkeletonAnimation> node;
};

} // namespace

TEST_F(SkeletonAnimationTest, AdvancesEveryFrameAndStopsWhilePaused) {
    node->setAnimation(0, "swing", true);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_NEAR(armAngle(), 45, 0.5f);
    node->pause();
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_NEAR(armAngle(), 45, 0.5f);
    node->resume();
    // The swing turns the arm from 90 to 0 in one second. The pause took no clip time, so 30 + 15
    // frames make 0.75 s and leave 22.5.
    for (int i = 0; i < 15; ++i) {
        frame();
    }
    EXPECT_NEAR(armAngle(), 22.5f, 0.5f);
}

TEST_F(SkeletonAnimationTest, SetupPoseShowsAtOnceAndBonePositionsAreInNodeSpace) {
    node->setAnimation(0, "hop", false);
    node->update(0.3f);
    EXPECT_EQ(node->bonePosition("arm"), Vec2(50, 140));
    // Both calls are needed: clearing stops the clip but keeps its pose, and only the second call
    // lowers the arm from 140 to 100.
    node->clearTracks();
    node->setToSetupPose();
    EXPECT_EQ(node->bonePosition("arm"), Vec2(50, 100));
    EXPECT_FALSE(node->bonePosition("wing"));
}

TEST_F(SkeletonAnimationTest, DrawsWhereTheSceneGraphPlacesIt) {
    node->setPosition(300, 200);
    node->setScale(-1, 1); // mirrored, as the scene shows projectiles
    node->setOpacity(51);
    DrawList list;
    node->visit(list, {}, 1);
    ASSERT_FALSE(list.batches().empty());
    // The corner is (-10, 90) in node space; mirroring gives (10, 90) and the node's position
    // makes it (310, 290).
    const DrawVertex& corner = list.batches()[0].vertices[0]; // square corner (-10, -10) on the body bone
    EXPECT_EQ(corner.position, Vec2(310, 290));
    EXPECT_EQ(corner.color.a, 51);
}
