/*
 * Copies the renderer's current output into a surface in memory and encodes that as PNG; the first
 * step to fail logs its reason and ends the attempt.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace engine {

bool saveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
        Log::error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The surface and the read below must name the same format, since the pixels are written
    // straight into its memory, row by row at its pitch.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        Log::error(std::string("screenshot: cannot read the pixels: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Log::error("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
