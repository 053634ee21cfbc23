#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class AssetFiles;

// Text rasterised with SDL_ttf, in white so that one texture serves every colour (the renderer
// tints it through the vertex colours). A text is rasterised once per font and size and dropped when
// no frame has drawn it for a while.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        Size size; // pixels at the font size, which are design points
    };

    TextCache(SDL_Renderer& renderer, const AssetFiles& assets);

    // The rasterised text; an empty texture when the text is empty or the font is missing.
    Line text(const std::string& utf8, const std::string& font, float fontSize);
    // The size the text takes, without rasterising it. Lines are separated by '\n'.
    Size measure(const std::string& utf8, const std::string& font, float fontSize) {
        return fonts_.measure(utf8, font, fontSize);
    }

    // Marks the end of a frame: texts unused for `framesKept` frames are dropped.
    void endFrame();
    std::size_t cachedTextCount() const { return texts_.size(); }

    static constexpr std::int64_t framesKept = 300;

private:
    using TextKey = std::tuple<std::string, std::string, int>;
    struct Entry {
        TexturePtr texture;
        Size size;
        std::int64_t lastUsedFrame = 0;
    };

    SDL_Renderer& renderer_;
    FontCache fonts_;
    std::map<TextKey, Entry> texts_;
    std::int64_t frame_ = 0;
};

} // namespace engine
