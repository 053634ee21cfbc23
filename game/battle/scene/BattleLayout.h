#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Fits the battle's 1920 × 1080 layout into the part of the design area the window shows. The field
// ("mainContainer") is scaled by the layout scale (visible width ÷ 1920) and centred; on a window
// wider than 16:9 that scale is 1 while the visible height is short, so the height limits it there.
// The top panel takes the same scale and keeps its top edge on the top of the visible area.
class BattleLayout {
public:
    struct Placement {
        float scale = 1;
        engine::Vec2 fieldCentre;
        engine::Vec2 panelTop;
    };

    static Placement fit(const engine::Rect& visible, float layoutScale);
    // Places "mainContainer" and "topPanel" under `layoutRoot`.
    static void apply(engine::Node& layoutRoot, const Placement& placement);
};
