#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SdlHandles.h"

#include <filesystem>

namespace engine {

// A software renderer drawing into an RGBA surface in memory: the headless runs' screen. Needs no
// display (works with the dummy video driver).
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);

    SDL_Renderer& renderer() { return *renderer_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The colour of one pixel, (0, 0) at the top left.
    Color4B pixel(int x, int y) const;

private:
    SurfacePtr surface_;
    RendererPtr renderer_; // draws into surface_, so it is destroyed first
};

} // namespace engine
