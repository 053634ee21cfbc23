#pragma once

#include <json/value.h>
#include <string>
#include <vector>

class JsonCatalog;

// One value of a parsed catalog with its place in the file (for example "weapons[0].param[1].price"),
// read with jsoncpp's conversions: a missing member reads as null, and null converts to the catalog
// defaults (empty text, 0, false, no elements); a number converts to its text. A value that cannot
// convert (an object read as a number, text read as a number, a number read as an array) raises a
// CatalogError naming the file and the member. Views the catalog, which must outlive it.
class CatalogValue {
public:
    static constexpr int maxAmount = 1'000'000;

    // The root of `catalog`, which must be an object.
    static CatalogValue rootOf(const JsonCatalog& catalog);

    // Members of an object (null has none).
    CatalogValue member(const std::string& name) const;
    std::vector<std::string> memberNames() const; // in jsoncpp's (sorted) order
    // The elements of an array (null has none).
    std::vector<CatalogValue> elements() const;
    // The values of an array in its order, or of an object in member-name order.
    std::vector<CatalogValue> records() const;

    std::string text() const;
    // Any number, truncated toward zero as the reader's integer conversion does; one outside the
    // 32-bit range is refused.
    int integer() const;
    // A count, price, hit points, damage or reward: a whole number from 0 to maxAmount; anything else
    // is refused naming the member, so that no sum or product of catalog values can wrap round.
    int amount() const;
    std::vector<int> amounts() const;
    float number() const;
    bool boolean() const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    const std::string& path() const { return path_; }

private:
    CatalogValue(const Json::Value& value, const std::string& file, std::string path);
    const Json::Value& checked(Json::ValueType kind, const char* kindName) const;

    const Json::Value& value_;
    const std::string& file_;
    std::string path_;
};
