#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SdlHandles.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

class AssetFiles;

// TrueType fonts by asset path and point size, opened once; a missing font is remembered and logged
// once. Point sizes are design points: text is measured and rasterised at design size.
class FontCache {
public:
    explicit FontCache(const AssetFiles& assets) : assets_(assets) {}

    // The font, or nullptr when it is missing.
    TTF_Font* font(const std::string& path, float fontSize);
    // The box the text takes, lines split at '\n'; the same box SDL_ttf gives the rasterised text.
    Size measure(const std::string& utf8, const std::string& path, float fontSize);

private:
    const AssetFiles& assets_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_; // empty pointer: missing
};

} // namespace engine
