/*
 * Draws a shot as one sprite that is stretched, moved and removed by its own action sequence, so
 * the caller keeps nothing.
 */
#include "game/battle/scene/TracerShot.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/scene/BattleGeometry.h"

#include <algorithm>

namespace actions = engine::actions;

void TracerShot::fly(engine::Node& parent, engine::Vec2 origin, engine::Vec2 target) {
    auto tracer = std::make_unique<engine::Sprite>("Interface/Shooting/shoot_line.png");
    tracer->setAnchorPoint({1, 0.5f});
    tracer->setPosition(origin);
    tracer->setRotation(BattleGeometry::shotRotation(origin, target));
    // At least 1, so an image without width cannot cause a division by zero below.
    const float width = std::max(tracer->contentSize().width, 1.0f);
    // Half the distance in sprite widths: 400 points with a sprite 100 wide give a stretch of 2.
    const float stretch = BattleGeometry::distance(origin, target) / width * 0.5f;
    parent.addChild(std::move(tracer))
        ->runAction(
            actions::sequence(actions::scaleBy(0.01f, stretch, 1),
                              actions::spawn(actions::scaleTo(0.1f, 0, 1), actions::moveTo(0.1f, target)),
                              actions::removeSelf()));
}
