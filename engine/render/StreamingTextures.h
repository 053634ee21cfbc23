#pragma once

#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// The streaming textures of one SDL renderer, one per streamed picture (a playing video): a frame's
// pixels are uploaded once, when the picture shows a new frame, and drawn as often as needed.
class StreamingTextures {
public:
    explicit StreamingTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The texture of the streamed picture `name`, up to date; nullptr while it has no pixels, when it
    // is gone, or when the texture cannot be made.
    SDL_Texture* get(const std::string& name);

private:
    struct Stream {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t serial = 0;
    };

    // Textures of pictures that no longer exist (names are never reused).
    void forgetGone();

    SDL_Renderer& renderer_;
    std::map<std::string, Stream> streams_;
};

} // namespace engine
