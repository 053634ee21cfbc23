/*
 * Copies a bonus button's picture onto a layer and animates it to a counter. Place and size are
 * first converted from the bonus's own space through world space into the layer's, and the action
 * chain ends by removing the picture, so the caller keeps nothing.
 */
#include "game/battle/scene/CollectFlight.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace actions = engine::actions;

namespace {

// How much larger than its own content the node is drawn on screen.
float worldScale(const engine::Node& node) {
    return (node.convertToWorldSpace({1, 0}) - node.convertToWorldSpace({0, 0})).length();
}

engine::Vec2 worldCentre(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

} // namespace

void CollectFlight::fly(engine::Node& layer, const engine::Button& bonus, const engine::Node& counter) {
    auto picture = std::make_unique<engine::Sprite>(bonus.normalPicture());
    picture->setName(name);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setContentSize(bonus.contentSize());
    picture->setPosition(layer.convertToNodeSpace(worldCentre(bonus)));
    const float layerScale = worldScale(layer);
    // The layer's own scale is divided out, since its children inherit it: a bonus drawn at 0.5 on
    // a layer drawn at 2 needs 0.25. A layer scale of 0 falls back to 1.
    const float scale = layerScale > 0 ? worldScale(bonus) / layerScale : 1;
    picture->setScale(scale);
    picture->setLocalZOrder(1000);
    const engine::Vec2 target = layer.convertToNodeSpace(worldCentre(counter));
    layer.addChild(std::move(picture))
        ->runAction(actions::sequence(
            actions::spawn(actions::eased(engine::Ease::QuadIn, actions::moveTo(flightSeconds, target)),
                           actions::scaleTo(flightSeconds, scale * 0.4f)),
            actions::spawn(actions::scaleTo(burstSeconds, scale * 0.8f), actions::fadeOut(burstSeconds)),
            actions::removeSelf()));
}
