#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AssetFiles;

// A named rectangle on one page picture of an atlas.
struct AtlasRegion {
    std::string texture; // asset path of the page picture
    Rect uv;             // on the page, in [0, 1], top-left origin
    Size size;           // in page pixels
};

// The pictures a skeleton's region attachments cut from: "X/skeleton.atlas", a text file of
//   page <file beside the atlas> <width> <height>
//   region <name> <x> <y> <width> <height>     (pixels on the page above, top-left origin)
// with '#' starting a comment. An atlas without pages serves skeletons drawn in vector shapes only.
class Atlas {
public:
    // Nothing, with `error` naming the file and the line, when it is missing or malformed.
    static std::unique_ptr<Atlas> load(const AssetFiles& files, const std::string& path, std::string& error);
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& path, std::string& error);

    const AtlasRegion* findRegion(const std::string& name) const;
    std::size_t regionCount() const { return regions_.size(); }

private:
    std::map<std::string, AtlasRegion> regions_;
};

} // namespace engine
