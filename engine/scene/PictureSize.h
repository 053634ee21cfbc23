#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// The pixel size of a PNG asset, read from its header (no decoding) and remembered per path.
// A missing or unreadable picture measures 0 × 0. Measuring a picture the first time starts
// decoding it in the background (PicturePreloader).
class PictureSize {
public:
    static Size of(const std::string& assetPath);
    // Parses the IHDR width and height of PNG file bytes; 0 × 0 when they are not a PNG.
    static Size fromPngHeader(const std::string& bytes);
    // Forgets what was read (tests that swap the asset root).
    static void clearCache();
};

} // namespace engine
