/*
 * Reads a text atlas line by line into a table of named regions. Each region belongs to the last
 * page line above it, which supplies its texture path and the size its pixels are divided by. The
 * first bad line stops the parse with an error and a null result, so a caller gets a complete
 * atlas or none.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/AssetFiles.h"

#include <sstream>

namespace engine {

std::unique_ptr<Atlas> Atlas::load(const AssetFiles& files, const std::string& path, std::string& error) {
    if (!files.exists(path)) {
        error = path + ": missing";
        return nullptr;
    }
    return parse(files.readText(path), path, error);
}

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& path, std::string& error) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so "a/b.atlas" gives "a/" and a bare file name gives an empty prefix.
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    auto atlas = std::make_unique<Atlas>();
    std::istringstream lines(text);
    std::string line;
    std::string page;
    float pageWidth = 0, pageHeight = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) {
            continue;
        }
        auto fail = [&](const std::string& what) {
            error = path + ":" + std::to_string(number) + ": " + what;
            return nullptr;
        };
        if (keyword == "page") {
            if (!(words >> page >> pageWidth >> pageHeight) || pageWidth <= 0 || pageHeight <= 0) {
                return fail("expected 'page <file> <width> <height>'");
            }
        } else if (keyword == "region") {
            std::string name;
            float x, y, width, height;
            if (!(words >> name >> x >> y >> width >> height)) {
                return fail("expected 'region <name> <x> <y> <width> <height>'");
            }
            if (page.empty()) {
                return fail("region '" + name + "' before any page");
            }
            // Pixels become fractions of the page: x = 64 on a page 256 wide gives 0.25. A
            // repeated name replaces the earlier region.
            atlas->regions_[name] = {
                directory + page, Rect(x / pageWidth, y / pageHeight, width / pageWidth, height / pageHeight),
                Size(width, height)};
        } else {
            return fail("unknown keyword '" + keyword + "'");
        }
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto found = regions_.find(name);
    // The pointer leads into the map, so it is valid only while the atlas lives.
    return found == regions_.end() ? nullptr : &found->second;
}

} // namespace engine
