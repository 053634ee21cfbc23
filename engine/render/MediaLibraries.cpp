/*
 * Ties SDL's video and events, PNG loading and font support to one object's lifetime: started in
 * that order, stopped in reverse.
 */
#include "engine/render/MediaLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>
#include <string>

namespace engine {

MediaLibraries::MediaLibraries(bool headless) {
    if (headless) {
        // SDL picks its video driver during initialisation, so the hint must come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        // The destructor does not run when a constructor throws, so video is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("cannot start the picture or font library: ") + SDL_GetError());
    }
}

MediaLibraries::~MediaLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

} // namespace engine
