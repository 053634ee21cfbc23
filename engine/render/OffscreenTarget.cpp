#include "engine/render/OffscreenTarget.h"

#include "engine/render/SurfacePixel.h"

#include <stdexcept>
#include <string>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    // The software renderer's own format, which pictures are decoded into: copies need no conversion.
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
    }
}

Color4B OffscreenTarget::pixel(int x, int y) const {
    return surfacePixel(*surface_, x, y);
}

} // namespace engine
