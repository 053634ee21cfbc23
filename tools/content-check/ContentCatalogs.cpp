/*
 * Loads the catalogs once, in the constructor, and afterwards only reads them. Whatever is wrong
 * with a file goes to the report at that point and the file is left out of the map, so later
 * lookups give null instead of failing. The walks over levels and heroes build on that lookup and
 * skip records of the wrong type.
 */
#include "tools/content-check/ContentCatalogs.h"

#include "tools/content-check/ContentReport.h"

#include <memory>

namespace {

// Returned by reference for an absent catalog, so it has to outlive every call.
const Json::Value nullValue;

} // namespace

ContentCatalogs::ContentCatalogs(const engine::AssetFiles& assets, ContentReport& report) : assets_(assets) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (const char* file : {characters, enemies, hints, levelMap, shop, localization}) {
        if (!assets.exists(file)) {
            report.add(file, "missing");
            continue;
        }
        const std::string text = assets.readText(file);
        Json::Value root;
        std::string errors;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
            report.add(file, "does not parse: " + errors);
        } else if (!root.isObject()) {
            report.add(file, "the root should be an object");
        } else {
            documents_[file] = std::move(root);
        }
    }
}

const Json::Value& ContentCatalogs::document(const std::string& file) const {
    const auto found = documents_.find(file);
    return found == documents_.end() ? nullValue : found->second;
}

// A group may be an array or an object of records; for an object its values are visited and their
// keys are not passed on.
void ContentCatalogs::forEachLevel(
    const std::function<void(const std::string& group, const Json::Value& level)>& visit) const {
    const Json::Value& map = document(levelMap);
    for (const auto& group : map.getMemberNames()) {
        const Json::Value& records = map[group];
        if (!records.isArray() && !records.isObject()) {
            continue;
        }
        for (const auto& record : records) {
            if (record.isObject()) {
                visit(group, record);
            }
        }
    }
}

// Unnamed records are left out, so the result can be shorter than the catalog's list.
std::vector<std::string> ContentCatalogs::heroNames() const {
    std::vector<std::string> names;
    for (const auto& hero : document(characters)["characters"]) {
        if (hero.isObject() && hero["name"].isString()) {
            names.push_back(hero["name"].asString());
        }
    }
    return names;
}
