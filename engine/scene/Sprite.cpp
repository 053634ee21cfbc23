/*
 * Keeps a node's content size in step with its picture, and draws that picture over the content
 * box with the node's blend mode and colour.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/PictureSize.h"

namespace engine {

Sprite::Sprite(std::string picture) {
    setPicture(std::move(picture));
}

void Sprite::setPicture(std::string picture) {
    picture_ = std::move(picture);
    setContentSize(PictureSize::of(picture_));
}

void Sprite::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    // A default-constructed sprite has no picture yet and adds nothing to the list.
    if (!picture_.empty()) {
        drawContentBox(list, *this, world, picture_, blend_, drawColor(*this, displayedOpacity));
    }
}

} // namespace engine
