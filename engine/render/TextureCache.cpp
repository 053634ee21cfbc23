#include "engine/render/TextureCache.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <SDL_image.h>

namespace engine {

TextureCache::TextureCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer_(renderer), assets_(assets) {}

SDL_Texture* TextureCache::get(const std::string& path) {
    const auto known = textures_.find(path);
    if (known != textures_.end()) {
        return known->second.get();
    }
    const auto file = assets_.resolve(path);
    return store(path, SurfacePtr(file ? IMG_Load(file->c_str()) : nullptr));
}

std::optional<Size> TextureCache::size(const std::string& path) {
    SDL_Texture* texture = get(path);
    int width = 0, height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return std::nullopt;
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void TextureCache::loadAsync(const std::string& path, Loaded done) {
    const auto known = textures_.find(path);
    if (known != textures_.end()) {
        if (done) {
            done(known->second != nullptr);
        }
        return;
    }
    const bool alreadyRequested = waiting_.count(path) != 0;
    waiting_.emplace(path, std::move(done));
    if (alreadyRequested) {
        return;
    }
    if (const auto file = assets_.resolve(path)) {
        loader_.request(path, *file);
        return;
    }
    // Nothing to decode: answer on the next finishAsyncLoads like any other load.
    loader_.request(path, {});
}

void TextureCache::finishAsyncLoads() {
    for (AsyncImageLoader::Decoded& decoded : loader_.takeFinished()) {
        // A synchronous get() may have loaded the picture meanwhile; keep that one.
        const auto known = textures_.find(decoded.key);
        const bool found = known != textures_.end()
                               ? known->second != nullptr
                               : store(decoded.key, std::move(decoded.surface)) != nullptr;
        const auto [first, last] = waiting_.equal_range(decoded.key);
        std::vector<Loaded> callbacks;
        for (auto it = first; it != last; ++it) {
            callbacks.push_back(std::move(it->second));
        }
        waiting_.erase(first, last);
        // Called after erasing, so a callback may ask for more loads.
        for (Loaded& callback : callbacks) {
            if (callback) {
                callback(found);
            }
        }
    }
}

void TextureCache::waitForAsyncLoads() {
    loader_.waitUntilIdle();
}

void TextureCache::remove(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::clear() {
    textures_.clear();
}

SDL_Texture* TextureCache::store(const std::string& path, SurfacePtr surface) {
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    }
    if (!texture) {
        Log::warningOnce("picture:" + path, "missing or unreadable picture \"" + path + "\"");
    } else {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return (textures_[path] = std::move(texture)).get();
}

} // namespace engine
