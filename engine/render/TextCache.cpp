/*
 * Text is looked up by string, font path and rounded size, and rasterised only on a miss. text()
 * stamps the entry with the current frame number; endFrame() advances that number and erases
 * entries whose stamp is too old. The texture pointer handed out stays owned by the cache, so it
 * must not be kept beyond the entry's life.
 */
#include "engine/render/TextCache.h"

#include <cmath>

namespace engine {

TextCache::TextCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer_(renderer), fonts_(assets) {}

TextCache::Line TextCache::text(const std::string& utf8, const std::string& fontPath, float fontSize) {
    // The key holds the rounded size, so 23.6 and 24.4 share one entry, made for whichever came
    // first.
    const TextKey key{utf8, fontPath, static_cast<int>(std::lround(fontSize))};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Entry entry;
        TTF_Font* ttf = utf8.empty() ? nullptr : fonts_.font(fontPath, fontSize);
        if (ttf) {
            // Wrapping at width 0 breaks lines at '\n' only.
            SurfacePtr surface(
                TTF_RenderUTF8_Blended_Wrapped(ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
                entry.size = Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
        // A failure is stored too, with a null texture, so it is not tried again while the entry
        // lives.
        found = texts_.emplace(key, std::move(entry)).first;
    }
    found->second.lastUsedFrame = frame_;
    return {found->second.texture.get(), found->second.size};
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // With 300 frames kept, an entry last used in frame 10 goes when frame_ reaches 311.
        it = frame_ - it->second.lastUsedFrame > framesKept ? texts_.erase(it) : std::next(it);
    }
}

} // namespace engine
