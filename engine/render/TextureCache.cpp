/*
 * Keeps one entry per asset path, and both ways of loading end in store(), which makes the texture
 * and records a failure too. A synchronous lookup decodes on the spot unless the path is already
 * being decoded. A background load notes its callback in waiting_ and asks the loader;
 * storeDecoded() later turns results into textures and queues their keys in arrived_, and
 * finishAsyncLoads() answers the callbacks of those keys.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The format the renderer copies and draws fastest: its first.
Uint32 preferredFormat(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.num_texture_formats > 0
               ? info.texture_formats[0]
               : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer_(renderer), assets_(assets), pixelFormat_(preferredFormat(renderer)) {}

const TextureCache::Picture& TextureCache::picture(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) {
        return known->second;
    }
    if (waiting_.count(path) != 0) {
        // Already decoding in the background: wait for it rather than decode it twice.
        loader_->waitFor(path);
        // Only makes the textures; callbacks stay queued for finishAsyncLoads(), so a lookup never
        // runs them in the middle of its caller's work.
        storeDecoded();
        if (const auto known = textures_.find(path); known != textures_.end()) {
            return known->second;
        }
    }
    // A path that does not resolve is stored as an empty picture, so the next lookup ends at the
    // map.
    const auto file = assets_.resolve(path);
    return store(path, file ? decodePicture(*file, pixelFormat_) : DecodedPicture{});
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
    if (!done && !loadingAhead_) {
        return;
    }
    const auto known = textures_.find(path);
    if (known != textures_.end()) {
        if (done) {
            done(known->second.texture != nullptr);
        }
        return;
    }
    // Must be read before the emplace, which makes the count non-zero for any path. A repeated
    // request only adds its callback, and one decode answers them all.
    const bool alreadyRequested = waiting_.count(path) != 0;
    waiting_.emplace(path, std::move(done));
    if (alreadyRequested) {
        return;
    }
    if (const auto file = assets_.resolve(path)) {
        loader_->request(path, *file);
        return;
    }
    // Nothing to decode: answer on the next finishAsyncLoads like any other load.
    loader_->request(path, {});
}

void TextureCache::storeDecoded() {
    for (AsyncImageLoader::Decoded& decoded : loader_->takeFinished()) {
        // A synchronous get() may have loaded the picture meanwhile; keep that one.
        if (textures_.count(decoded.key) == 0) {
            store(decoded.key, std::move(decoded.picture));
        }
        // Queued even when the picture was already there, since its callbacks still wait. The key
        // is moved last because the lines above read it.
        arrived_.push_back(std::move(decoded.key));
    }
}

void TextureCache::finishAsyncLoads() {
    storeDecoded();
    std::vector<std::string> arrived;
    // A callback may look up a picture and so append to arrived_; the loop walks its own list, and
    // later arrivals are answered by the next call.
    arrived.swap(arrived_);
    for (const std::string& key : arrived) {
        const bool found = textures_[key].texture != nullptr;
        const auto [first, last] = waiting_.equal_range(key);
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
    // Only waits for the decoding; the callbacks still need a finishAsyncLoads() afterwards.
    loader_->waitUntilIdle();
}

void TextureCache::takeOver(std::unique_ptr<AsyncImageLoader> loader,
                            const std::vector<std::string>& requested) {
    loader->setPixelFormat(pixelFormat_);
    loader_ = std::move(loader);
    // Entered without callbacks, so that picture() waits for these decodes instead of starting its
    // own, and loadAsync() merely adds a callback.
    for (const std::string& path : requested) {
        waiting_.emplace(path, nullptr);
    }
}

void TextureCache::remove(const std::string& path) {
    // Also forgets that a picture was missing, so the next lookup tries the file again. References
    // from picture() to this entry end here.
    textures_.erase(path);
}

void TextureCache::clear() {
    textures_.clear();
}

const TextureCache::Picture& TextureCache::store(const std::string& path, DecodedPicture decoded) {
    TexturePtr texture;
    if (decoded.surface) {
        texture.reset(SDL_CreateTextureFromSurface(&renderer_, decoded.surface.get()));
    }
    if (!texture) {
        Log::warningOnce("picture:" + path, "missing or unreadable picture \"" + path + "\"");
    } else {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // Worked out before the move below empties `texture`; a picture without a texture is never
    // opaque.
    const bool opaque = texture && decoded.opaque;
    // Map entries stay in place when others are added, so the returned reference outlives later
    // loads.
    return textures_[path] = {std::move(texture), opaque};
}

} // namespace engine
