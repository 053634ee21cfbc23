/*
 * Draws the background over the content size when filling is on or a picture is set, and otherwise
 * nothing.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/ContentDrawing.h"

namespace engine {

void Panel::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (filled_ || !background_.empty()) {
        drawContentBox(list, *this, world, background_, BlendMode::Alpha, drawColor(*this, displayedOpacity));
    }
}

} // namespace engine
