#include "engine/scene/Sprite.h"

#include "engine/scene/PictureSize.h"

#include <cmath>

namespace engine {

Sprite::Sprite(std::string picture) {
    setPicture(std::move(picture));
}

void Sprite::setPicture(std::string picture) {
    picture_ = std::move(picture);
    setContentSize(PictureSize::of(picture_));
}

void Sprite::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    const Size size = contentSize();
    if (picture_.empty() || size.width <= 0 || size.height <= 0) {
        return;
    }
    list.addQuad(picture_, blend_, world, {0, 0, size.width, size.height}, {0, 0, 1, 1},
                 drawColor(*this, displayedOpacity));
}

Color4B drawColor(const Node& node, float displayedOpacity) {
    const Color3B color = node.displayedColor();
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(displayedOpacity * 255))};
}

} // namespace engine
