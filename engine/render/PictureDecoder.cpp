/*
 * Loads a picture, converts it if another format is asked for, then scans the alpha of the
 * resulting pixels, so the flag describes what a texture made from them holds.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {
namespace {

bool everyPixelOpaque(const SDL_Surface& surface) {
    if (surface.format->Amask == 0) {
        return true;
    }
    // The scan below reads 32-bit words; other formats with alpha count as not opaque, which only
    // keeps blending on.
    if (surface.format->BytesPerPixel != 4) {
        return false;
    }
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped in bytes.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) != surface.format->Amask) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

DecodedPicture decodePicture(const std::filesystem::path& file, Uint32 pixelFormat) {
    SurfacePtr surface(IMG_Load(file.c_str()));
    if (surface && pixelFormat != SDL_PIXELFORMAT_UNKNOWN && surface->format->format != pixelFormat) {
        // A failed conversion leaves the surface empty, and opaque then stays false.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), pixelFormat, 0));
    }
    const bool opaque = surface && everyPixelOpaque(*surface);
    return {std::move(surface), opaque};
}

} // namespace engine
