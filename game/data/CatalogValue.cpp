/*
 * Walks a parsed catalog as small views, each holding a reference to a JSON value, the file name
 * and the path that led there. `member` and `elements` make child views with a longer path, and
 * the typed readers convert the value once `checked` has accepted it. The list readers are built
 * on `elements`, so a bad entry is reported with its own index.
 */
#include "game/data/CatalogValue.h"

#include "game/core/CatalogError.h"
#include "game/core/JsonCatalog.h"

#include <limits>

CatalogValue CatalogValue::rootOf(const JsonCatalog& catalog) {
    if (!catalog.root().isConvertibleTo(Json::objectValue)) {
        throw CatalogError(catalog.file(), "member \"(root)\" should be an object");
    }
    return CatalogValue(catalog.root(), catalog.file(), "");
}

CatalogValue::CatalogValue(const Json::Value& value, const std::string& file, std::string path)
    : value_(value), file_(file), path_(std::move(path)) {}

const Json::Value& CatalogValue::checked(Json::ValueType kind, const char* kindName) const {
    // Tests whether the value converts, not whether it has exactly this kind, which is how null
    // gets through to the defaults. Testing before the callers convert lets the error carry the
    // file and path.
    if (!value_.isConvertibleTo(kind)) {
        throw CatalogError(file_, "member \"" + path_ + "\" should be " + kindName);
    }
    return value_;
}

CatalogValue CatalogValue::member(const std::string& name) const {
    const Json::Value& object = checked(Json::objectValue, "an object");
    // The root's path is empty, so its members start without a dot: "weapons", then "weapons[0]",
    // then "weapons[0].param".
    return CatalogValue(object[name], file_, path_.empty() ? name : path_ + "." + name);
}

std::vector<std::string> CatalogValue::memberNames() const {
    return checked(Json::objectValue, "an object").getMemberNames();
}

std::vector<CatalogValue> CatalogValue::elements() const {
    const Json::Value& array = checked(Json::arrayValue, "an array");
    std::vector<CatalogValue> result;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        result.push_back(CatalogValue(array[i], file_, path_ + "[" + std::to_string(i) + "]"));
    }
    return result;
}

std::vector<CatalogValue> CatalogValue::records() const {
    // Null and wrong kinds also go to `elements`, which returns nothing for null and raises the
    // error for a text or a number.
    if (!value_.isObject()) {
        return elements();
    }
    std::vector<CatalogValue> result;
    for (const std::string& name : value_.getMemberNames()) {
        result.push_back(member(name));
    }
    return result;
}

std::string CatalogValue::text() const {
    return checked(Json::stringValue, "a text").asString();
}

int CatalogValue::integer() const {
    const double value = checked(Json::realValue, "a whole number").asDouble();
    // Compared as a double before the cast, since casting an out-of-range double to int is
    // undefined.
    if (value <= std::numeric_limits<int>::min() - 1.0 || value >= std::numeric_limits<int>::max() + 1.0) {
        throw CatalogError(file_, "member \"" + path_ + "\" is out of range");
    }
    return static_cast<int>(value);
}

int CatalogValue::amount() const {
    const int value = integer();
    // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 are refused. An absent member has
    // already become 0 and passes.
    if (value < 0 || value > maxAmount) {
        throw CatalogError(file_, "member \"" + path_ + "\" should be from 0 to " +
                                      std::to_string(maxAmount) + ", not " + std::to_string(value));
    }
    return value;
}

std::vector<int> CatalogValue::amounts() const {
    std::vector<int> values;
    for (const CatalogValue& element : elements()) {
        values.push_back(element.amount());
    }
    return values;
}

float CatalogValue::number() const {
    return checked(Json::realValue, "a number").asFloat();
}

bool CatalogValue::boolean() const {
    return checked(Json::booleanValue, "true or false").asBool();
}

std::vector<int> CatalogValue::integers() const {
    std::vector<int> result;
    for (const CatalogValue& element : elements()) {
        result.push_back(element.integer());
    }
    return result;
}

std::vector<std::string> CatalogValue::texts() const {
    std::vector<std::string> result;
    for (const CatalogValue& element : elements()) {
        result.push_back(element.text());
    }
    return result;
}
