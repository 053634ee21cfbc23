#pragma once

#include "game/core/JsonCatalog.h"

#include <string>
#include <vector>

// One object of a JSON catalog, read member by member with the catalog's rules for absent members
// (empty text, 0, no elements) while a member of the wrong kind raises a CatalogError that names the
// file and the member's path ("characters[1].weapons[0].holder").
class CatalogRecord {
public:
    // Throws when `value` is not an object.
    CatalogRecord(const JsonCatalog& catalog, const Json::Value& value, std::string path);

    // The records of the array `name` of the catalog's root, in order; none when it is absent.
    static std::vector<CatalogRecord> rootArray(const JsonCatalog& catalog, const std::string& name);

    std::string text(const std::string& name) const;
    // Whole numbers; a fractional value is truncated, one outside the 32-bit range is refused.
    int integer(const std::string& name) const;
    float real(const std::string& name) const;
    std::vector<CatalogRecord> records(const std::string& name) const;

    const std::string& path() const { return path_; }
    const JsonCatalog& catalog() const { return *catalog_; }

private:
    static std::vector<CatalogRecord> arrayRecords(const JsonCatalog& catalog, const Json::Value& array,
                                                   const std::string& path);
    // The member, or nullptr when it is absent or null.
    const Json::Value* find(const std::string& name) const;
    std::string memberPath(const std::string& name) const { return path_ + "." + name; }

    const JsonCatalog* catalog_;
    const Json::Value* value_;
    std::string path_;
};
