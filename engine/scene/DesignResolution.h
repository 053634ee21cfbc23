#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Maps the 1920 × 1080 design area onto a window with the no-border policy: one uniform scale that
// covers the whole window, the longer axis cropped evenly on both sides. Window pixels have their
// origin at the top left with y down; design points at the bottom left with y up.
class DesignResolution {
public:
    static constexpr Size designSize{1920, 1080};

    void setFrameSize(Size pixels);
    Size frameSize() const { return frame_; }

    // Window pixels per design point.
    float scale() const { return scale_; }
    // The part of the design area the window shows, and its bottom-left corner.
    Size visibleSize() const { return {frame_.width / scale_, frame_.height / scale_}; }
    Vec2 visibleOrigin() const;

    Vec2 windowToDesign(Vec2 pixel) const;
    Vec2 designToWindow(Vec2 point) const;
    // designToWindow as a transform, for the renderer.
    AffineTransform designToWindowTransform() const;

private:
    Size frame_{1280, 720};
    float scale_ = 1280.0f / 1920.0f;
};

} // namespace engine
