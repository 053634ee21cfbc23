#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <memory>
#include <optional>
#include <string>

namespace Json {
class Value;
}

namespace engine {

// What a layout file holds: its node tree and, when it has one, its timeline.
struct Layout {
    std::unique_ptr<Node> root;
    std::unique_ptr<Timeline> timeline;
};

// Reads the ".csb" layout files: JSON documents of our own format (engine/ui/LAYOUT_FORMAT.md).
// A file that is missing or malformed raises LayoutError naming the file and the node. A field the
// format does not know is logged as a warning, or raises LayoutError in strict mode (tests).
class LayoutReader {
public:
    // `rootSize`, when given, replaces the root's size before its children are placed, so that their
    // percent positions and sizes follow it ("sized to the visible area").
    static Layout read(const std::string& assetPath, std::optional<Size> rootSize = std::nullopt);
    static Layout parse(const std::string& json, const std::string& fileName,
                        std::optional<Size> rootSize = std::nullopt);

    // The tree with its timeline already running on the root, from frame 0, looping.
    static std::unique_ptr<Node> load(const std::string& assetPath,
                                      std::optional<Size> rootSize = std::nullopt);

    // As load, but the file is read and parsed only the first time (per asset root) in the process;
    // each call builds a fresh tree from the parsed file (an enemy's view at every spawn).
    static std::unique_ptr<Node> loadCached(const std::string& assetPath);

    static void setStrict(bool strict);
    static bool isStrict();
};

} // namespace engine
