/*
 * Poses the Figure skeleton and checks bones, slots and the triangles it draws. Clip data flows
 * from SkeletonData through an AnimationState into the Skeleton's local values, and from there
 * through updateWorldTransform into world positions and drawing. The pose is made on first use and
 * kept for the rest of a test, so a second clip lands on top of what the first one left unless the
 * pose is reset.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/scene/DrawList.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/Figure.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class SkeletonTest : public ::testing::Test {
protected:
    // Jumps straight to the given time with a new AnimationState. The order matters: update moves
    // the clip's time, apply writes the values at that time into the bones and slots, and the
    // world transforms are then worked out from those bones.
    void play(const std::string& name, float seconds) {
        AnimationState state(*data);
        state.setAnimation(0, name, false);
        state.update(seconds);
        state.apply(skeleton());
        skeleton().updateWorldTransform();
    }
    Skeleton& skeleton() {
        if (!pose) {
            pose = std::make_unique<Skeleton>(*data);
        }
        return *pose;
    }
    // Counts the first batch only, which holds the untextured shapes; the list must not be empty.
    int triangles(const DrawList& list) const {
        return static_cast<int>(list.batches()[0].indices.size() / 3);
    }

    Figure figure;
    // Refers to the pointer inside figure, so it has to be declared after it. The pose comes last
    // and is therefore destroyed before the data it was built from.
    const std::unique_ptr<SkeletonData>& data = figure.data;
    std::unique_ptr<Skeleton> pose;
};

} // namespace

TEST_F(SkeletonTest, KeyframesInterpolateLinearlyOrHoldWhenStepped) {
    // swing turns the arm from 90 to 0 over one second, so 0.5 s gives 45, and 3 s holds the last
    // key because the clip does not loop. hop is stepped: the body is still at 100 at 0.2 s and
    // already at 140 at 0.3 s, with nothing in between.
    const struct {
        const char* animation;
        float time;
        float armAngle, bodyY, rootScaleX;
    } cases[] = {
        {"swing", 0.0f, 90, 100, 1}, {"swing", 0.5f, 45, 100, 1}, {"swing", 3.0f, 0, 100, 1},
        {"hop", 0.2f, 90, 100, 1},   {"hop", 0.3f, 90, 140, 1},   {"grow", 1.0f, 90, 100, 2},
    };
    for (const auto& c : cases) {
        // Without a new pose, the arm angle of 0 left by swing could show up in the hop and grow
        // cases, which expect the setup value 90.
        pose.reset();
        play(c.animation, c.time);
        EXPECT_NEAR(skeleton().bones()[data->findBone("arm")].angle, c.armAngle, 1e-3)
            << c.animation << c.time;
        EXPECT_NEAR(skeleton().bones()[data->findBone("body")].y, c.bodyY, 1e-3) << c.animation << c.time;
        EXPECT_NEAR(skeleton().bones()[0].scaleX, c.rootScaleX, 1e-3) << c.animation << c.time;
    }
}

TEST_F(SkeletonTest, SlotColourAndAttachmentKeysChangeWhatIsDrawn) {
    const int arm = data->findSlot("arm"), body = data->findSlot("body");
    play("fade", 0.5f);
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(skeleton().slots()[arm].color.a, 128, 1);
    EXPECT_EQ(skeleton().slots()[body].attachment, data->findAttachment(body, "star"));
    play("fade", 0.8f);
    // A key can also take the attachment away, which leaves a null pointer in the slot; code
    // reading slots has to allow for it.
    EXPECT_EQ(skeleton().slots()[body].attachment, nullptr);

    skeleton().setSlotsToSetupPose();
    EXPECT_EQ(skeleton().slots()[arm].color, (Color4B{255, 128, 0, 255}));
    EXPECT_EQ(skeleton().slots()[body].attachment, data->findAttachment(body, "square"));
}

TEST_F(SkeletonTest, BoneWorldPositionsFollowTheirParents) {
    play("hop", 0.3f); // body raised by 40, arm 50 to its right
    EXPECT_EQ(skeleton().boneWorldPosition("arm"), Vec2(50, 140));
    // An unknown bone gives an empty result, not a position at the origin.
    EXPECT_FALSE(skeleton().boneWorldPosition("tail"));
    skeleton().bones()[0].angle = 90;
    // Editing a bone changes its local value only, so the world transforms are worked out again
    // before the position is read. A quarter turn of the root maps (x, y) to (-y, x), taking (50,
    // 140) to (-140, 50).
    skeleton().updateWorldTransform();
    const Vec2 turned = *skeleton().boneWorldPosition("arm");
    EXPECT_NEAR(turned.x, -140, 1e-3);
    EXPECT_NEAR(turned.y, 50, 1e-3);
}

TEST_F(SkeletonTest, DrawingPlacesTintsAndFadesTheAttachments) {
    DrawList list;
    // Doubles everything and moves it 1000 to the right. The square's corner at (-10, 90) in
    // skeleton space becomes (-20 + 1000, 180).
    const AffineTransform toWorld{2, 0, 0, 2, 1000, 0};
    skeleton().draw(list, toWorld, 0.5f);
    ASSERT_EQ(list.batches().size(), 2u); // vector shapes, then the badge picture
    const DrawBatch& shapes = list.batches()[0];
    EXPECT_EQ(shapes.texture, "");
    EXPECT_EQ(shapes.vertices[0].position, Vec2(1000 - 20, 180)); // square corner (-10, -10) on body at y 100
    EXPECT_EQ(shapes.vertices[0].color.a, 128);
    EXPECT_EQ(list.batches()[1].texture, "Figure/skeleton.png");
    // The arm is an ellipse filled orange by its slot colour with a black rim.
    const auto orange =
        std::count_if(shapes.vertices.begin(), shapes.vertices.end(), [](const DrawVertex& v) {
            return v.color.r == 255 && v.color.g == 128 && v.color.b == 0;
        });
    EXPECT_EQ(orange, 10);                  // the fill's ten corners; the rim is black
    // A convex shape of ten corners fills with 10 - 2 = 8 triangles, and its rim takes two for
    // each of the ten edges.
    EXPECT_EQ(triangles(list), 2 + 8 + 20); // square, ellipse of ten corners, its rim
    // Each shape's triangles name its own corners, after those already in the batch.
    DrawList afterAQuad;
    // Same blend mode and no texture, so the shapes join this quad's batch and their indices must
    // start after its four corners.
    afterAQuad.addQuad("", BlendMode::Alpha, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, {});
    // A copy, because drawing the skeleton appends to the batch's own list.
    std::vector<int> expected = afterAQuad.batches()[0].indices;
    int corners = 4;
    for (const Slot& slot : skeleton().slots()) {
        // Empty slots and textured attachments add nothing to this batch, so they must not move
        // the corner count either.
        if (slot.attachment != nullptr && slot.attachment->texture.empty()) {
            for (int index : slot.attachment->indices) {
                expected.push_back(corners + index);
            }
            corners += static_cast<int>(slot.attachment->positions.size());
        }
    }
    skeleton().draw(afterAQuad, toWorld, 0.5f);
    EXPECT_EQ(afterAQuad.batches()[0].indices, expected);

    // A concave star triangulates into six triangles that cover exactly its area.
    skeleton().setAttachment(data->findSlot("body"), "star");
    const AttachmentMesh& star = *data->findAttachment(data->findSlot("body"), "star");
    float area = 0;
    for (std::size_t i = 0; i < star.indices.size(); i += 3) {
        const Vec2 a = star.positions[star.indices[i]], b = star.positions[star.indices[i + 1]],
                   c = star.positions[star.indices[i + 2]];
        // The cross product of two edges is twice the signed area, positive when the corners run
        // anticlockwise. Requiring that of each triangle keeps a flipped one from cancelling out
        // an overlap in the sum.
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(twice, 0);
        area += twice / 2;
    }
    EXPECT_EQ(star.indices.size(), 18u);
    EXPECT_NEAR(area, 400, 1e-3);
}
