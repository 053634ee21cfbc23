#include "engine/render/TextCache.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

int pointSizeOf(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

} // namespace

TextCache::TextCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer_(renderer), assets_(assets) {}

TextCache::Line TextCache::text(const std::string& utf8, const std::string& fontPath, float fontSize) {
    const int pointSize = pointSizeOf(fontSize);
    const TextKey key{utf8, fontPath, pointSize};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Entry entry;
        TTF_Font* ttf = utf8.empty() ? nullptr : font(fontPath, pointSize);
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
        found = texts_.emplace(key, std::move(entry)).first;
    }
    found->second.lastUsedFrame = frame_;
    return {found->second.texture.get(), found->second.size};
}

Size TextCache::measure(const std::string& utf8, const std::string& fontPath, float fontSize) {
    TTF_Font* ttf = font(fontPath, pointSizeOf(fontSize));
    if (!ttf || utf8.empty()) {
        return {};
    }
    std::istringstream lines(utf8);
    std::string line;
    int widest = 0, count = 0;
    while (std::getline(lines, line)) {
        int width = 0, height = 0;
        if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &width, &height) == 0) {
            widest = std::max(widest, width);
        }
        ++count;
    }
    // The same box SDL_ttf gives the rasterised lines: full line skips between lines, one font height.
    return Size(static_cast<float>(widest),
                static_cast<float>((count - 1) * TTF_FontLineSkip(ttf) + TTF_FontHeight(ttf)));
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        it = frame_ - it->second.lastUsedFrame > kFramesKept ? texts_.erase(it) : std::next(it);
    }
}

TTF_Font* TextCache::font(const std::string& path, int pointSize) {
    const FontKey key{path, pointSize};
    const auto known = fonts_.find(key);
    if (known != fonts_.end()) {
        return known->second.get();
    }
    const auto file = assets_.resolve(path);
    FontPtr opened(file ? TTF_OpenFont(file->c_str(), pointSize) : nullptr);
    if (!opened) {
        Log::warningOnce("font:" + path, "missing font \"" + path + "\"");
    }
    return (fonts_[key] = std::move(opened)).get();
}

} // namespace engine
