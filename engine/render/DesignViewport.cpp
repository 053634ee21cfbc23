/*
 * Computes once how the design area covers a pixel target, then converts points both ways with the
 * same scale and origin.
 */
#include "engine/render/DesignViewport.h"

#include <algorithm>

namespace engine {

// The larger ratio wins, so the target is fully covered. For 1920x1080 on 1024x768 the ratios are
// 0.533 and 0.711: the scale is 0.711, the visible size 1440x1080 and the origin (240, 0).
// Clamping pixels to 1 keeps the scale above zero for a minimised window.
DesignViewport::DesignViewport(Size designSize, int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)),
      scale_(std::max(pixelWidth_ / designSize.width, pixelHeight_ / designSize.height)),
      visibleSize_(pixelWidth_ / scale_, pixelHeight_ / scale_),
      visibleOrigin_((designSize.width - visibleSize_.width) * 0.5f,
                     (designSize.height - visibleSize_.height) * 0.5f) {}

// Subtracting from the height flips y: in that example (240, 0) lands at pixel (0, 768), the
// bottom left. toDesign() is the exact inverse apart from rounding.
Vec2 DesignViewport::toPixels(Vec2 design) const {
    return {(design.x - visibleOrigin_.x) * scale_, pixelHeight_ - (design.y - visibleOrigin_.y) * scale_};
}

Vec2 DesignViewport::toDesign(Vec2 pixel) const {
    return {pixel.x / scale_ + visibleOrigin_.x, (pixelHeight_ - pixel.y) / scale_ + visibleOrigin_.y};
}

} // namespace engine
