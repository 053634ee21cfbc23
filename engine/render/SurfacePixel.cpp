#include "engine/render/SurfacePixel.h"

namespace engine {

Color4B surfacePixel(const SDL_Surface& surface, int x, int y) {
    const int bytes = surface.format->BytesPerPixel;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h || (bytes != 3 && bytes != 4)) {
        return {0, 0, 0, 0};
    }
    // The pixel's bytes in memory order, as SDL_MapRGBA would have stored them on this machine.
    Uint32 value = 0;
    SDL_memcpy(&value, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * bytes,
               static_cast<std::size_t>(bytes));
    Color4B color;
    SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

} // namespace engine
