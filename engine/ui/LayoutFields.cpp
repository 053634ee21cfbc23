/*
 * Reads the members of one JSON object as checked optional values: an absent member gives nothing,
 * so the caller picks the default, while one of the wrong type throws with the file and node path.
 * The getters share one lookup that also records the name asked for, and the closing check
 * compares the object's members with that record. It must therefore run after the last getter, or
 * fields still to be read would count as unknown.
 */
#include "engine/ui/LayoutFields.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutError.h"

namespace engine {

// Keeps references to the JSON value and the file name, so both must outlive this object; only the
// path is held by value.
LayoutFields::LayoutFields(const Json::Value& object, const std::string& file, std::string path)
    : object_(object), file_(file), path_(std::move(path)) {
    if (!object_.isObject()) {
        fail("expected an object");
    }
}

void LayoutFields::fail(const std::string& problem) const {
    throw LayoutError(file_, path_, problem);
}

const Json::Value* LayoutFields::find(const char* name) {
    // Recorded even when the member is absent, so that asking for a field is what makes it known.
    asked_.insert(name);
    return object_.find(name, name + std::char_traits<char>::length(name));
}

std::optional<float> LayoutFields::number(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->isNumeric()) {
        fail(std::string("'") + name + "' must be a number");
    }
    return value->asFloat();
}

std::optional<int> LayoutFields::integer(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // JsonCpp also takes 2.0 as an int here, but not 2.5 or a number outside the int range, so
    // asInt cannot fail below.
    if (!value->isInt()) {
        fail(std::string("'") + name + "' must be a whole number");
    }
    return value->asInt();
}

std::optional<bool> LayoutFields::flag(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->isBool()) {
        fail(std::string("'") + name + "' must be true or false");
    }
    return value->asBool();
}

std::optional<std::string> LayoutFields::text(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->isString()) {
        fail(std::string("'") + name + "' must be a string");
    }
    return value->asString();
}

std::optional<Vec2> LayoutFields::pair(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The array and size tests come first, because indexing a value that is not an array is an
    // error in JsonCpp.
    if (!value->isArray() || value->size() != 2 || !(*value)[0].isNumeric() || !(*value)[1].isNumeric()) {
        fail(std::string("'") + name + "' must be an array of two numbers");
    }
    return Vec2{(*value)[0].asFloat(), (*value)[1].asFloat()};
}

std::optional<Vec2> LayoutFields::scale(const char* name) {
    const Json::Value* value = find(name);
    // A single number serves both axes, so 2 gives {2, 2}. An absent field or any other type is
    // left to pair, which returns nothing or fails.
    if (value != nullptr && value->isNumeric()) {
        return Vec2{value->asFloat(), value->asFloat()};
    }
    return pair(name);
}

std::optional<Color3B> LayoutFields::colour(const char* name) {
    const Json::Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Called only once the value is known to be an array of three. The range test keeps the casts
    // below from wrapping, as 256 would become 0.
    const auto channel = [value](Json::ArrayIndex i) {
        const Json::Value& c = (*value)[i];
        return c.isInt() && c.asInt() >= 0 && c.asInt() <= 255;
    };
    if (!value->isArray() || value->size() != 3 || !channel(0) || !channel(1) || !channel(2)) {
        fail(std::string("'") + name + "' must be [r, g, b] with whole numbers from 0 to 255");
    }
    return Color3B{static_cast<std::uint8_t>((*value)[0].asInt()),
                   static_cast<std::uint8_t>((*value)[1].asInt()),
                   static_cast<std::uint8_t>((*value)[2].asInt())};
}

const Json::Value* LayoutFields::array(const char* name) {
    const Json::Value* value = find(name);
    if (value != nullptr && !value->isArray()) {
        fail(std::string("'") + name + "' must be an array");
    }
    return value;
}

const Json::Value* LayoutFields::object(const char* name) {
    const Json::Value* value = find(name);
    if (value != nullptr && !value->isObject()) {
        fail(std::string("'") + name + "' must be an object");
    }
    return value;
}

void LayoutFields::finish(bool strict) const {
    for (const std::string& member : object_.getMemberNames()) {
        if (asked_.count(member) != 0) {
            continue;
        }
        // Strict mode stops at the first unknown field; otherwise each one gets its own warning.
        if (strict) {
            fail("unknown field '" + member + "'");
        }
        Log::warning(file_ + ": " + path_ + ": unknown field '" + member + "' ignored");
    }
}

} // namespace engine
