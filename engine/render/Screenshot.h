#pragma once

#include <SDL.h>
#include <filesystem>

namespace engine {

// Writes what `renderer` has drawn so far (before it is presented) to a PNG file. False, with a
// logged reason, when the pixels cannot be read or the file cannot be written.
bool saveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file);

} // namespace engine
