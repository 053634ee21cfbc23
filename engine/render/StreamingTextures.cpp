/*
 * Keeps a streaming texture for each picture name asked for, made on first use and refilled only
 * when the picture's serial differs from the one last uploaded.
 */
#include "engine/render/StreamingTextures.h"

#include "engine/base/Log.h"
#include "engine/scene/StreamedPicture.h"

namespace engine {

SDL_Texture* StreamingTextures::get(const std::string& name) {
    const StreamedPicture* picture = StreamedPicture::find(name);
    if (picture == nullptr || !picture->hasPixels()) {
        return nullptr;
    }
    auto found = streams_.find(name);
    if (found == streams_.end()) {
        // Sweeping only when a new name arrives spares repeat lookups the cost; textures of
        // vanished pictures stay until then.
        forgetGone();
        found = streams_.emplace(name, Stream{}).first;
    }
    Stream& stream = found->second;
    // A changed size needs a new texture; an earlier failed creation left the pointer empty, so it
    // is tried again.
    if (!stream.texture || stream.width != picture->width() || stream.height != picture->height()) {
        stream.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STREAMING, picture->width(),
                                               picture->height()));
        if (!stream.texture) {
            Log::warningOnce("stream:" + name, std::string("cannot make a video texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(stream.texture.get(), SDL_ScaleModeLinear);
        stream.width = picture->width();
        stream.height = picture->height();
        // The new texture has no frame yet; zero makes any nonzero serial upload below.
        stream.serial = 0;
    }
    if (stream.serial != picture->serial()) {
        // Rows are tightly packed at four bytes a pixel: 640 pixels give a pitch of 2560.
        SDL_UpdateTexture(stream.texture.get(), nullptr, picture->pixels().data(), picture->width() * 4);
        stream.serial = picture->serial();
    }
    return stream.texture.get();
}

void StreamingTextures::forgetGone() {
    for (auto it = streams_.begin(); it != streams_.end();) {
        // Erasing returns the next entry, so the loop never steps from a removed one.
        it = StreamedPicture::find(it->first) == nullptr ? streams_.erase(it) : std::next(it);
    }
}

} // namespace engine
