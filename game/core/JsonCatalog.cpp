/*
 * Parses a JSON text once on construction and then hands out references into the parsed tree after
 * checking their kind. member() finds an entry and passes it to expect(), which tests it with
 * hasKind(); each failure becomes a CatalogError with the file name. The references point into the
 * catalog's own tree, so they must not outlive it.
 */
#include "game/core/JsonCatalog.h"

#include "game/core/CatalogError.h"

#include <json/reader.h>
#include <memory>

namespace {

const char* kindName(Json::ValueType kind) {
    switch (kind) {
    case Json::nullValue:
        return "null";
    case Json::intValue:
    case Json::uintValue:
        return "a whole number";
    case Json::realValue:
        return "a number";
    case Json::stringValue:
        return "a text";
    case Json::booleanValue:
        return "true or false";
    case Json::arrayValue:
        return "an array";
    case Json::objectValue:
        return "an object";
    }
    return "?";
}

bool hasKind(const Json::Value& value, Json::ValueType kind) {
    switch (kind) {
    case Json::nullValue:
        return value.isNull();
    case Json::intValue:
    case Json::uintValue:
        // isConvertibleTo checks the range but also accepts null and booleans, so isNumeric has to
        // rule those out.
        return value.isNumeric() && value.isConvertibleTo(kind);
    case Json::realValue:
        return value.isNumeric();
    case Json::stringValue:
        return value.isString();
    case Json::booleanValue:
        return value.isBool();
    case Json::arrayValue:
        return value.isArray();
    case Json::objectValue:
        return value.isObject();
    }
    return false;
}

} // namespace

JsonCatalog::JsonCatalog(std::string file, const std::string& text) : file_(std::move(file)) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    // Comments are allowed in the text but not stored with the values, as nothing here reads them.
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root_, &errors)) {
        throw CatalogError(file_, "does not parse:\n" + errors);
    }
}

// Returns the reference it was given, without a copy, so it lives as long as the value passed in.
const Json::Value& JsonCatalog::expect(const Json::Value& value, Json::ValueType kind,
                                       const std::string& path) const {
    if (!hasKind(value, kind)) {
        throw CatalogError(file_, "member \"" + path + "\" should be " + kindName(kind));
    }
    return value;
}

const Json::Value& JsonCatalog::member(const Json::Value& object, const std::string& name,
                                       Json::ValueType kind, const std::string& path) const {
    // The path serves the error message only: "ru" and "title" give "ru.title", and an empty path
    // gives just the name.
    const std::string memberPath = path.empty() ? name : path + "." + name;
    // The object test comes first because isMember may not be called on other kinds such as
    // arrays. Testing for absence separately matters too: operator[] would give a null value,
    // reported as a wrong kind instead of a missing member.
    if (!object.isObject() || !object.isMember(name)) {
        throw CatalogError(file_, "member \"" + memberPath + "\" is missing");
    }
    return expect(object[name], kind, memberPath);
}
