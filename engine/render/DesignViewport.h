#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Maps the design area onto a target of pixels with the no-border policy: the target is covered,
// the design area is scaled uniformly, and the longer axis is cropped evenly on both sides.
// Design points have their origin at the bottom left with y up; pixels at the top left with y down.
class DesignViewport {
public:
    static constexpr Size kDesignSize{1920, 1080};

    DesignViewport(Size designSize, int pixelWidth, int pixelHeight);

    // Pixels per design point.
    float scale() const { return scale_; }
    // The part of the design area that is on screen, in design points.
    Size visibleSize() const { return visibleSize_; }
    Vec2 visibleOrigin() const { return visibleOrigin_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    Vec2 toPixels(Vec2 design) const;
    Vec2 toDesign(Vec2 pixel) const;

private:
    int pixelWidth_;
    int pixelHeight_;
    float scale_;
    Size visibleSize_;
    Vec2 visibleOrigin_;
};

} // namespace engine
