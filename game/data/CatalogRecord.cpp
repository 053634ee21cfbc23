/*
 * Wraps one JSON object and reads its members by name. Each reader goes through `find`, which
 * turns an absent or null member into the default, and then through the catalog's `expect`, which
 * checks the kind under the member's full path. Arrays become lists of further records, so paths
 * grow with the nesting.
 */
#include "game/data/CatalogRecord.h"

#include "game/core/CatalogError.h"

#include <limits>

// `path` is read by `expect` before it is moved into `path_`, which relies on `path_` being
// declared last. The record keeps pointers, so the catalog must outlive it.
CatalogRecord::CatalogRecord(const JsonCatalog& catalog, const Json::Value& value, std::string path)
    : catalog_(&catalog), value_(&catalog.expect(value, Json::objectValue, path)), path_(std::move(path)) {}

std::vector<CatalogRecord> CatalogRecord::rootArray(const JsonCatalog& catalog, const std::string& name) {
    const Json::Value& root = catalog.expect(catalog.root(), Json::objectValue, "(root)");
    // On a const value, `[]` yields null for a missing name and inserts nothing, so one test
    // covers both absent and null.
    const Json::Value& array = root[name];
    if (array.isNull()) {
        return {};
    }
    return arrayRecords(catalog, catalog.expect(array, Json::arrayValue, name), name);
}

std::vector<CatalogRecord> CatalogRecord::arrayRecords(const JsonCatalog& catalog, const Json::Value& array,
                                                       const std::string& path) {
    std::vector<CatalogRecord> result;
    result.reserve(array.size());
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        result.emplace_back(catalog, array[i], path + "[" + std::to_string(i) + "]");
    }
    return result;
}

const Json::Value* CatalogRecord::find(const std::string& name) const {
    const Json::Value* member = value_->find(name.data(), name.data() + name.size());
    return member && !member->isNull() ? member : nullptr;
}

std::string CatalogRecord::text(const std::string& name) const {
    const Json::Value* member = find(name);
    return member ? catalog_->expect(*member, Json::stringValue, memberPath(name)).asString() : std::string();
}

int CatalogRecord::integer(const std::string& name) const {
    const Json::Value* member = find(name);
    if (!member) {
        return 0;
    }
    const double value = catalog_->expect(*member, Json::realValue, memberPath(name)).asDouble();
    // The bounds lie one beyond the int range because truncation comes afterwards: 2147483647.9
    // passes and becomes 2147483647, while 2147483648 is refused.
    if (value <= std::numeric_limits<int>::min() - 1.0 || value >= std::numeric_limits<int>::max() + 1.0) {
        throw CatalogError(catalog_->file(), "member \"" + memberPath(name) + "\" is out of range");
    }
    return static_cast<int>(value); // truncates toward zero, as the reader's integer conversion
}

float CatalogRecord::real(const std::string& name) const {
    const Json::Value* member = find(name);
    return member ? catalog_->expect(*member, Json::realValue, memberPath(name)).asFloat() : 0.0f;
}

std::vector<CatalogRecord> CatalogRecord::records(const std::string& name) const {
    const Json::Value* member = find(name);
    if (!member) {
        return {};
    }
    return arrayRecords(*catalog_, catalog_->expect(*member, Json::arrayValue, memberPath(name)),
                        memberPath(name));
}
