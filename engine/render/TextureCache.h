#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/AsyncImageLoader.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/PicturePreloader.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetFiles;

// The pictures of one SDL renderer, by asset path, loaded once. A picture that is missing or does
// not decode is remembered as missing (so it is looked for only once) and logged once.
// Textures are created on the main thread only, in the renderer's preferred pixel format; `loadAsync`
// decodes (and converts) on worker threads and `finishAsyncLoads`, called by the frame loop, turns
// the results into textures.
class TextureCache : public PicturePreloader {
public:
    struct Picture {
        TexturePtr texture;  // empty: known to be missing
        bool opaque = false; // no pixel lets what is below show through
    };

    TextureCache(SDL_Renderer& renderer, const AssetFiles& assets);

    // The texture of `path`, loading it now if needed; nullptr when the picture is missing.
    SDL_Texture* get(const std::string& path) { return picture(path).texture.get(); }
    const Picture& picture(const std::string& path);
    // The picture's size in pixels, loading it now if needed.
    std::optional<Size> size(const std::string& path);
    bool isLoaded(const std::string& path) const { return textures_.count(path) != 0; }

    // Loads `path` in the background; `done` is called on the main thread from `finishAsyncLoads`,
    // straight away when the picture is already known.
    void loadAsync(const std::string& path, Loaded done) override;
    // Off when nothing will be drawn (a fast headless run without a screenshot): a load nobody
    // waits for (no `done`), which only gets a picture ready to draw, is skipped.
    void setLoadingAhead(bool on) { loadingAhead_ = on; }
    void finishAsyncLoads();
    // Blocks until the background decoding is done (tests and the screenshot path).
    void waitForAsyncLoads();

    // Goes on decoding in `loader`, which was decoding `requested` before this cache was made (while
    // the window opened); from now on it decodes into the renderer's format.
    void takeOver(std::unique_ptr<AsyncImageLoader> loader, const std::vector<std::string>& requested);

    void remove(const std::string& path);
    void clear();

private:
    const Picture& store(const std::string& path, DecodedPicture decoded);
    // Makes textures of what the loader has decoded; their callbacks wait for finishAsyncLoads.
    void storeDecoded();

    SDL_Renderer& renderer_;
    const AssetFiles& assets_;
    Uint32 pixelFormat_;
    std::map<std::string, Picture> textures_;
    std::multimap<std::string, Loaded> waiting_;
    std::vector<std::string> arrived_; // decoded and stored, callbacks not yet called
    bool loadingAhead_ = true;
    // Last member: its workers stop before the maps go.
    std::unique_ptr<AsyncImageLoader> loader_ = std::make_unique<AsyncImageLoader>(pixelFormat_);
};

} // namespace engine
