#pragma once

#include "engine/render/SdlHandles.h"

#include <filesystem>

namespace engine {

// A picture file decoded into the pixel format its textures will have, so making the texture is a
// plain copy; safe on any thread (no renderer involved).
struct DecodedPicture {
    SurfacePtr surface;  // empty when the file could not be decoded
    bool opaque = false; // every pixel fully covers what is below it
};

DecodedPicture decodePicture(const std::filesystem::path& file, Uint32 pixelFormat);

} // namespace engine
