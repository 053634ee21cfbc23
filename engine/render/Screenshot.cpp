/*
 * Reads the renderer's current output back into a surface in memory and hands that to the PNG
 * writer; a step that fails logs its reason and ends with false.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlHandles.h"

namespace engine {

bool saveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
        Log::error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on every machine; the read below asks for the
    // same format and passes the surface's pitch, so rows land where the surface expects them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        Log::error(std::string("screenshot: cannot read the pixels: ") + SDL_GetError());
        return false;
    }
    std::string error;
    if (!writePng(*surface, file, error)) {
        Log::error("screenshot: " + file.string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
