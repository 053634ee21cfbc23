#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <vector>

namespace engine {
class Node;
}

// The battle scene's geometric rules, kept apart from the scene so that each can be checked alone:
// the wall line, hit boxes, the placement of the hero slots, bonus clamping and shot rotation.
class BattleGeometry {
public:
    // Which side of the wall line from `from` to `to` the point is on, truncated to a whole number:
    // ≥ 0 is the field side (or on the line), negative behind the wall.
    static int wallSide(engine::Vec2 from, engine::Vec2 to, engine::Vec2 point);

    // Local origin of `node` in screen coordinates.
    static engine::Vec2 worldPosition(const engine::Node& node);
    // The rectangle at the world position of `box` with its bounding-box size; with `mirrorRule`, a
    // box mirrored horizontally (scale x exactly −1) starts its width further left.
    static engine::Rect boxRect(const engine::Node& box, bool mirrorRule = true);
    static bool rectIntersectsCircle(const engine::Rect& rect, engine::Vec2 centre, float radius);

    // A candidate of the point hit test.
    struct HitCandidate {
        long id;
        int zOrder;
    };
    // The candidate with the greatest z-order; on a tie the first one (the lowest id, since candidates
    // come in id order).
    static std::optional<long> frontmost(const std::vector<HitCandidate>& candidates);

    // Slot positions of `count` heroes (in name order) whose first hero's skeleton is `firstHeight`
    // tall after scaling: the last name lowest at x 0, each earlier one 70 to the right and one step
    // higher. Whole numbers.
    static std::vector<engine::Vec2> heroSlotPositions(int count, float firstHeight);
    // x of the first of `count` super-attack groups of width `width`, so that the row is centred.
    static int superAttackRowStart(int count, float width);

    // Where a bonus of button height `buttonHeight` dropped at `point` lands, kept inside a field of
    // height `fieldHeight`.
    static engine::Vec2 clampBonus(engine::Vec2 point, float buttonHeight, float fieldHeight);

    // Rotation in degrees of a shot flying from `origin` to `target`.
    static float shotRotation(engine::Vec2 origin, engine::Vec2 target);
    static float distance(engine::Vec2 a, engine::Vec2 b);
};
