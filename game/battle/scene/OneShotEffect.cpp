/*
 * Plays a skeleton animation once without looping, then hides the skeleton and leaves its removal
 * to the caller's callback.
 */
#include "game/battle/scene/OneShotEffect.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/media/SpineData.h"

engine::SkeletonAnimation* OneShotEffect::play(engine::Node& parent, const std::string& path, float scale,
                                               const std::string& animation, engine::Vec2 point,
                                               std::function<void(engine::SkeletonAnimation*)> finished) {
    auto skeleton = SpineData::getInstance()->createSkeletonAnimation(path, scale);
    skeleton->setPosition(point);
    auto* effect = parent.addChild(std::move(skeleton));
    auto* entry = effect->setAnimation(0, animation, false);
    const auto done = [effect, finished = std::move(finished)] {
        effect->setVisible(false);
        finished(effect);
    };
    if (entry != nullptr) {
        entry->setCompleteListener(done);
    } else {
        // No entry means no completion event, so this runs before play() returns; `finished` must
        // use its argument, not the pointer the caller is still waiting for.
        done();
    }
    return effect;
}
