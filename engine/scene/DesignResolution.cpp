/*
 * Stores the window size and the scale derived from it; the visible area and both conversions are
 * computed from these two on demand.
 */
#include "engine/scene/DesignResolution.h"

#include <algorithm>

namespace engine {

void DesignResolution::setFrameSize(Size pixels) {
    // This also keeps scale_ above 0, which the conversions divide by.
    if (pixels.width <= 0 || pixels.height <= 0) {
        return; // a minimised window reports nothing useful; keep the last size
    }
    frame_ = pixels;
    // The larger ratio leaves no border: 1280 × 1024 gives max(0.667, 0.948), so the full height
    // shows but only about 1350 of the 1920 points across.
    scale_ = std::max(pixels.width / designSize.width, pixels.height / designSize.height);
}

Vec2 DesignResolution::visibleOrigin() const {
    const Size visible = visibleSize();
    return {(designSize.width - visible.width) / 2, (designSize.height - visible.height) / 2};
}

Vec2 DesignResolution::windowToDesign(Vec2 pixel) const {
    const Vec2 origin = visibleOrigin();
    return {pixel.x / scale_ + origin.x, (frame_.height - pixel.y) / scale_ + origin.y};
}

Vec2 DesignResolution::designToWindow(Vec2 point) const {
    return designToWindowTransform().apply(point);
}

AffineTransform DesignResolution::designToWindowTransform() const {
    const Vec2 origin = visibleOrigin();
    // The inverse of windowToDesign, with y negated to flip the axis: at 1280 × 720 the design
    // point (0, 0) lands on pixel (0, 720).
    return {scale_, 0, 0, -scale_, -origin.x * scale_, frame_.height + origin.y * scale_};
}

} // namespace engine
