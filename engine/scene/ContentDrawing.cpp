/*
 * Turns a node's box, colour and opacity into quads appended to a draw list.
 */
#include "engine/scene/ContentDrawing.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Color4B drawColor(const Node& node, float displayedOpacity) {
    const Color3B color = node.displayedColor();
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128. An opacity outside 0 to 1 would not
    // fit the byte.
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(displayedOpacity * 255))};
}

void drawContentBox(DrawList& list, const Node& node, const AffineTransform& world,
                    const std::string& picture, BlendMode blend, Color4B color) {
    const Size size = node.contentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    list.addQuad(picture, blend, world, {0, 0, size.width, size.height}, {0, 0, 1, 1}, color);
}

void drawFrame(DrawList& list, const AffineTransform& world, const Rect& outer, float width, Color4B color) {
    const float x = outer.minX();
    const float y = outer.minY();
    const float w = outer.size.width;
    const float h = outer.size.height;
    // The far sides are moved in by the thickness to stay inside `outer`: for a 100 by 50 box at
    // the origin and a width of 2, they start at y 48 and x 98.
    for (const Rect& side : {Rect{x, y, w, width}, Rect{x, y + h - width, w, width}, Rect{x, y, width, h},
                             Rect{x + w - width, y, width, h}}) {
        list.addQuad("", BlendMode::Alpha, world, side, {0, 0, 1, 1}, color);
    }
}

} // namespace engine
