#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/AsyncImageLoader.h"
#include "engine/render/PicturePreloader.h"
#include "engine/render/SdlHandles.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class AssetFiles;

// The pictures of one SDL renderer, by asset path, loaded once. A picture that is missing or does
// not decode is remembered as missing (so it is looked for only once) and logged once.
// Textures are created on the main thread only; `loadAsync` decodes on a worker thread and
// `finishAsyncLoads`, called by the frame loop, turns the results into textures.
class TextureCache : public PicturePreloader {
public:
    TextureCache(SDL_Renderer& renderer, const AssetFiles& assets);

    // The texture of `path`, loading it now if needed; nullptr when the picture is missing.
    SDL_Texture* get(const std::string& path);
    // The picture's size in pixels, loading it now if needed.
    std::optional<Size> size(const std::string& path);
    bool isLoaded(const std::string& path) const { return textures_.count(path) != 0; }

    // Loads `path` in the background; `done` is called on the main thread from `finishAsyncLoads`,
    // straight away when the picture is already known.
    void loadAsync(const std::string& path, Loaded done) override;
    void finishAsyncLoads();
    // Blocks until the background decoding is done (tests and the screenshot path).
    void waitForAsyncLoads();

    void remove(const std::string& path);
    void clear();

private:
    SDL_Texture* store(const std::string& path, SurfacePtr surface);

    SDL_Renderer& renderer_;
    const AssetFiles& assets_;
    std::map<std::string, TexturePtr> textures_; // empty pointer: known to be missing
    std::multimap<std::string, Loaded> waiting_;
    AsyncImageLoader loader_; // last member: its worker stops before the maps go
};

} // namespace engine
