#pragma once

#include "engine/base/Geometry.h"

#include <SDL.h>

namespace engine {

// The colour of one pixel of a 24- or 32-bit surface, (0, 0) at the top left; transparent black
// outside the surface.
Color4B surfacePixel(const SDL_Surface& surface, int x, int y);

} // namespace engine
