#include "engine/render/FontCache.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Every size of a font, in every cache (the layouts' measures and the renderer's), opens on the bytes
// read the first time: a text first drawn in a running scene, at a size of its own, reads no file.
const std::string& fontFile(const AssetFiles& assets, const std::string& path) {
    static std::map<std::string, std::string> files;
    const std::string key = assets.root().string() + '\n' + path;
    auto found = files.find(key);
    if (found == files.end()) {
        found = files.emplace(key, assets.readText(path)).first;
    }
    return found->second;
}

} // namespace

TTF_Font* FontCache::font(const std::string& path, float fontSize) {
    const int pointSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    const auto key = std::make_pair(path, pointSize);
    const auto known = fonts_.find(key);
    if (known != fonts_.end()) {
        return known->second.get();
    }
    const std::string& data = fontFile(assets_, path);
    FontPtr opened(
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pointSize));
    if (!opened) {
        Log::warningOnce("font:" + path, "missing font \"" + path + "\"");
    }
    return (fonts_[key] = std::move(opened)).get();
}

Size FontCache::measure(const std::string& utf8, const std::string& path, float fontSize) {
    TTF_Font* ttf = font(path, fontSize);
    if (!ttf || utf8.empty()) {
        return {};
    }
    std::istringstream lines(utf8);
    std::string line;
    int widest = 0, count = 0;
    // getline() yields no extra line after a final newline, so "a\n" counts as one line, while an
    // empty line in the middle adds height but no width.
    while (std::getline(lines, line)) {
        int width = 0, height = 0;
        if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &width, &height) == 0) {
            widest = std::max(widest, width);
        }
        ++count;
    }
    // Full line skips between the lines, one font height for the last.
    return Size(static_cast<float>(widest),
                static_cast<float>((count - 1) * TTF_FontLineSkip(ttf) + TTF_FontHeight(ttf)));
}

} // namespace engine
