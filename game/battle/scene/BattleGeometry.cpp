/*
 * Stateless calculations for the battle scene: values come in, a position, rectangle, angle or
 * answer goes out, and no node is changed. Several results are cut to whole numbers on the way,
 * which affects values near a boundary.
 */
#include "game/battle/scene/BattleGeometry.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

int BattleGeometry::wallSide(engine::Vec2 from, engine::Vec2 to, engine::Vec2 point) {
    // A cross product: for a wall from (0, 0) to (0, 10), the point (3, 5) gives 30 and (-3, 5)
    // gives -30. Truncation goes towards zero, so -0.5 counts as on the line.
    return static_cast<int>((point.x - from.x) * (to.y - from.y) - (point.y - from.y) * (to.x - from.x));
}

engine::Vec2 BattleGeometry::worldPosition(const engine::Node& node) {
    return node.convertToWorldSpace({0, 0});
}

engine::Rect BattleGeometry::boxRect(const engine::Node& box, bool mirrorRule) {
    const engine::Size size = box.boundingBox().size;
    engine::Vec2 origin = worldPosition(box);
    if (mirrorRule && box.scaleX() == -1.0f) {
        origin.x -= size.width;
    }
    return {origin.x, origin.y, size.width, size.height};
}

bool BattleGeometry::rectIntersectsCircle(const engine::Rect& rect, engine::Vec2 centre, float radius) {
    // Clamping the centre gives the rectangle's nearest point, or the centre itself when it lies
    // inside, so the distance is then 0. Touching counts as a hit.
    const float nearestX = std::clamp(centre.x, rect.minX(), rect.maxX());
    const float nearestY = std::clamp(centre.y, rect.minY(), rect.maxY());
    const float dx = centre.x - nearestX;
    const float dy = centre.y - nearestY;
    return dx * dx + dy * dy <= radius * radius;
}

std::optional<long> BattleGeometry::frontmost(const std::vector<HitCandidate>& candidates) {
    std::optional<HitCandidate> chosen;
    for (const HitCandidate& candidate : candidates) {
        if (!chosen || candidate.zOrder > chosen->zOrder) {
            chosen = candidate;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->id;
}

std::vector<engine::Vec2> BattleGeometry::heroSlotPositions(int count, float firstHeight) {
    int step = -30;
    int y = 0;
    if (count >= 1) {
        // For 3 heroes and a height of 100 the step is 70 and y starts at -(300 - 90) / 2 = -105,
        // giving (140, 35), (70, -35) and (0, -105) in name order.
        step = static_cast<int>(firstHeight - 30);
        y = static_cast<int>(static_cast<float>(count) * firstHeight + static_cast<float>(count) * -30.0f) /
            -2;
    }
    // Filled from the last name to the first, so the last hero stands lowest.
    std::vector<engine::Vec2> positions(static_cast<std::size_t>(std::max(count, 0)));
    int x = 0;
    for (auto slot = positions.rbegin(); slot != positions.rend(); ++slot) {
        *slot = {static_cast<float>(x), static_cast<float>(y)};
        x += 70;
        y += step;
    }
    return positions;
}

int BattleGeometry::superAttackRowStart(int count, float width) {
    return static_cast<int>(static_cast<float>(count) * width) / -2;
}

engine::Vec2 BattleGeometry::clampBonus(engine::Vec2 point, float buttonHeight, float fieldHeight) {
    // The lower limit is applied last, so it wins in a field too short for both. With a button of
    // 80 and a field of 600, y 560 becomes 520 and y 10 becomes 40.
    if (static_cast<int>(point.y + buttonHeight) > fieldHeight) {
        point.y = fieldHeight - buttonHeight;
    }
    if (point.y < buttonHeight * 0.5f) {
        point.y = buttonHeight * 0.5f;
    }
    return point;
}

float BattleGeometry::shotRotation(engine::Vec2 origin, engine::Vec2 target) {
    // The angle points from the target back to the origin, so a target straight to the right gives
    // 180. Results run from 180 to 540 and aren't wrapped.
    const float degreesTimesPi = std::atan2(origin.y - target.y, origin.x - target.x) * 180.0f;
    return static_cast<float>(360.0 - static_cast<double>(degreesTimesPi) / M_PI);
}

float BattleGeometry::distance(engine::Vec2 a, engine::Vec2 b) {
    return a.distance(b);
}
