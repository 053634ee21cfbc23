#pragma once

#include "engine/base/Geometry.h"

#include <json/value.h>
#include <optional>
#include <set>
#include <string>

namespace engine {

// Typed access to the fields of one JSON object of a layout file, for the node at `path`. A field of
// the wrong type raises LayoutError; `finish` reports the fields nobody asked for.
class LayoutFields {
public:
    LayoutFields(const Json::Value& object, const std::string& file, std::string path);

    std::optional<float> number(const char* name);
    std::optional<int> integer(const char* name);
    std::optional<bool> flag(const char* name);
    std::optional<std::string> text(const char* name);
    // [x, y]
    std::optional<Vec2> pair(const char* name);
    // A number for both axes, or [x, y].
    std::optional<Vec2> scale(const char* name);
    // [r, g, b], each 0 to 255.
    std::optional<Color3B> colour(const char* name);
    // Present and an array (or nothing when absent).
    const Json::Value* array(const char* name);
    const Json::Value* object(const char* name);

    // Unknown fields: LayoutError in strict mode, a logged warning otherwise.
    void finish(bool strict) const;
    [[noreturn]] void fail(const std::string& problem) const;
    const std::string& path() const { return path_; }

private:
    const Json::Value* find(const char* name);

    const Json::Value& object_;
    const std::string& file_;
    std::string path_;
    std::set<std::string> asked_;
};

} // namespace engine
