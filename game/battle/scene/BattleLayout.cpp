/*
 * Works out one scale and two anchor positions from the visible area, then applies them to the
 * field and the top panel; a control that is not found is skipped.
 */
#include "game/battle/scene/BattleLayout.h"

#include "engine/scene/DesignResolution.h"
#include "engine/scene/Node.h"
#include "game/battle/scene/SceneControls.h"

#include <algorithm>

BattleLayout::Placement BattleLayout::fit(const engine::Rect& visible, float layoutScale) {
    const engine::Size design = engine::DesignResolution::designSize;
    if (layoutScale <= 0) {
        layoutScale = visible.size.width / design.width; // no main menu has written it
    }
    Placement placement;
    // With a layout scale of 1 and a visible height of 810, the result is 810 / 1080 = 0.75.
    placement.scale = std::min(layoutScale, visible.size.height / design.height);
    placement.fieldCentre = {visible.minX() + visible.size.width * 0.5f,
                             visible.minY() + visible.size.height * 0.5f};
    placement.panelTop = {placement.fieldCentre.x, visible.maxY()};
    return placement;
}

void BattleLayout::apply(engine::Node& layoutRoot, const Placement& placement) {
    if (auto* container = findControl(&layoutRoot, "mainContainer")) {
        container->setAnchorPoint({0.5f, 0.5f});
        container->setPosition(placement.fieldCentre);
        container->setScale(placement.scale);
    }
    if (auto* topPanel = findControl(&layoutRoot, "topPanel")) {
        // Anchored at its top middle, the panel shrinks towards the upper edge and leaves no gap
        // there.
        topPanel->setAnchorPoint({0.5f, 1});
        topPanel->setPosition(placement.panelTop);
        topPanel->setScale(placement.scale);
    }
}
