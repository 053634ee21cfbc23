/*
 * Draws the filled share of the bar as one quad, cutting the same fraction from the content box
 * and from the picture, so that the picture is uncovered as the bar fills and not squeezed.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/PictureSize.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(std::string picture) {
    setPicture(std::move(picture));
}

void LoadingBar::setPicture(std::string picture) {
    picture_ = std::move(picture);
    setContentSize(PictureSize::of(picture_));
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    const Size size = contentSize();
    const float fraction = percent_ / 100;
    if (fraction <= 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    // At 25 percent from right to left, start is 0.75, so a bar 200 wide is drawn from 150 to 200.
    const float start = direction_ == Direction::LeftToRight ? 0 : 1 - fraction;
    list.addQuad(picture_, BlendMode::Alpha, world,
                 {start * size.width, 0, fraction * size.width, size.height}, {start, 0, fraction, 1},
                 drawColor(*this, displayedOpacity));
}

} // namespace engine
