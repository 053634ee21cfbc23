/*
 * Pins the battle's geometry rules to worked numbers, mostly at their boundaries. The functions
 * are called directly with plain values; only the box test needs nodes, and no scene is started.
 */
#include "game/battle/scene/BattleGeometry.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(BattleGeometryTest, WallLineAcceptsTheLineAndLessThanOneUnitBehindIt) {
    const Vec2 bottom(100, 0);
    const Vec2 top(100, 10);
    struct Case {
        float x;
        bool fieldSide;
    };
    // Vertical line of length 10: one unit of c is a tenth of a point.
    for (const Case& c : {Case{100.0f, true}, Case{99.95f, true}, Case{99.85f, false}, Case{101.0f, true},
                          Case{90.0f, false}}) {
        EXPECT_EQ(BattleGeometry::wallSide(bottom, top, {c.x, 5}) >= 0, c.fieldSide) << c.x;
    }
    // The fraction is cut off towards zero: 99.95 gives half a unit behind the line and counts as
    // 0, while 99.85 gives one and a half and stays negative.
    EXPECT_EQ(BattleGeometry::wallSide(bottom, top, {99.95f, 5}), 0);
}

TEST(BattleGeometryTest, HeroSlotsStandOnADiagonalWithTheLastNameLowest) {
    // Neighbouring slots differ by 70 across and 62 in height, and the last stands at x 0. Four
    // slots therefore run from (210, 62) down to (0, -124).
    const auto two = BattleGeometry::heroSlotPositions(2, 400 * 0.23f);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], Vec2(70, 0));  // "character-1"
    EXPECT_EQ(two[1], Vec2(0, -62)); // "character-3"

    const auto four = BattleGeometry::heroSlotPositions(4, 92);
    EXPECT_EQ(four[3], Vec2(0, -124));
    EXPECT_EQ(four[0], Vec2(210, 62));
    EXPECT_TRUE(BattleGeometry::heroSlotPositions(0, 0).empty());
    // Half the width of three buttons spaced 170 apart, to the left: 3 * 170 / 2 = 255.
    EXPECT_EQ(BattleGeometry::superAttackRowStart(3, 170), -255);
}

TEST(BattleGeometryTest, FrontmostCandidateHasTheGreatestZOrderThenTheLowestId) {
    // Each pair is an id and its z order: 9 is the greatest order, so id 7 wins. In the tie below,
    // the lower id does.
    EXPECT_EQ(BattleGeometry::frontmost({{3, 5}, {7, 9}, {9, 2}}), 7);
    EXPECT_EQ(BattleGeometry::frontmost({{3, 5}, {7, 5}}), 3);
    EXPECT_FALSE(BattleGeometry::frontmost({}).has_value());
}

TEST(BattleGeometryTest, BoxRectMovesAMirroredBoxLeftUnlessTheRuleIsOff) {
    engine::Node parent;
    auto& box = *parent.addChild(std::make_unique<engine::Node>());
    box.setPosition(200, 50);
    box.setContentSize({40, 30});
    EXPECT_EQ(BattleGeometry::boxRect(box).origin, Vec2(200, 50));
    // A mirrored node extends to the left of its position, so the box starts at 200 - 40 = 160.
    box.setScaleX(-1);
    EXPECT_EQ(BattleGeometry::boxRect(box).origin, Vec2(160, 50));
    EXPECT_EQ(BattleGeometry::boxRect(box, false).origin, Vec2(200, 50));
    EXPECT_EQ(BattleGeometry::boxRect(box).size, engine::Size(40, 30));
}

TEST(BattleGeometryTest, CircleTouchesARectAtItsEdge) {
    const engine::Rect rect(100, 100, 50, 50);
    // The centre is exactly 60 left of the edge at x 100, and touching counts; one unit further
    // misses.
    EXPECT_TRUE(BattleGeometry::rectIntersectsCircle(rect, {40, 125}, 60));
    EXPECT_FALSE(BattleGeometry::rectIntersectsCircle(rect, {39, 125}, 60));
    EXPECT_FALSE(BattleGeometry::rectIntersectsCircle(rect, {50, 50}, 60)); // corner distance 70.7
    EXPECT_TRUE(BattleGeometry::rectIntersectsCircle(rect, {120, 120}, 60));
}

TEST(BattleGeometryTest, BonusIsKeptInsideTheField) {
    // The limits differ: the top is the field's 780 less the full height of 100, the bottom is
    // half that height.
    EXPECT_EQ(BattleGeometry::clampBonus({300, 750}, 100, 780), Vec2(300, 680));
    EXPECT_EQ(BattleGeometry::clampBonus({300, 0}, 100, 780), Vec2(300, 50));
    EXPECT_EQ(BattleGeometry::clampBonus({300, 400}, 100, 780), Vec2(300, 400));
}

TEST(BattleGeometryTest, ShotRotationPointsFromOriginToTarget) {
    EXPECT_FLOAT_EQ(BattleGeometry::shotRotation({0, 0}, {100, 0}), 180.0f);
    // Angles are not reduced to a single turn: 450 stands for 90, and 360 means a shot to the left
    // is not turned at all.
    EXPECT_FLOAT_EQ(BattleGeometry::shotRotation({0, 0}, {0, 100}), 450.0f);
    EXPECT_FLOAT_EQ(BattleGeometry::shotRotation({100, 0}, {0, 0}), 360.0f);
}

} // namespace
