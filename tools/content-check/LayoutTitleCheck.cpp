/*
 * Walks the asset root for layouts, parses each one and looks up its button titles in the
 * localization tables. Each layout is checked as soon as it is read and then dropped, so only the
 * count of layouts outlives a step of the walk.
 */
#include "tools/content-check/LayoutTitleCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/LocalizationCheck.h"

#include <filesystem>
#include <memory>

namespace {

// Recurses through "children"; a leaf has none, and the null found in their place iterates as
// empty.
void checkTitles(const Json::Value& node, const std::string& layout, const Json::Value& texts,
                 ContentReport& report) {
    if (!node.isObject()) {
        return;
    }
    const Json::Value& title = node["title"];
    if (node["kind"] == "button" && title.isString() && !title.asString().empty()) {
        for (const auto& language : LocalizationCheck::languages()) {
            const Json::Value& table = texts[language];
            // The object test comes first because isMember() accepts only an object or null, and a
            // null table would give a report for every title.
            if (table.isObject() && !table.isMember(title.asString())) {
                report.add(layout, "button \"" + (node["name"].isString() ? node["name"].asString() : "?") +
                                       "\" has the title \"" + title.asString() + "\", which \"" + language +
                                       "\" has no text for");
            }
        }
    }
    for (const auto& child : node["children"]) {
        checkTitles(child, layout, texts, report);
    }
}

} // namespace

void LayoutTitleCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    const Json::Value& texts = catalogs.document(ContentCatalogs::localization);
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const auto& root = catalogs.assets().root();
    int layouts = 0;
    std::error_code error;
    // An error ends the walk through the error code instead of an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".csb") {
            continue;
        }
        // Counted before parsing, so a layout that is refused still counts and the check is
        // reported as skipped only when no layout was found.
        ++layouts;
        const std::string name = std::filesystem::relative(it->path(), root).string();
        const std::string text = catalogs.assets().readText(name);
        Json::Value layout;
        std::string problems;
        if (!reader->parse(text.data(), text.data() + text.size(), &layout, &problems) ||
            !layout.isObject()) {
            report.add(name, "does not parse: " + problems);
            continue;
        }
        checkTitles(layout["root"], name, texts, report);
    }
    if (layouts == 0) {
        report.skip("layout titles", "there are no layouts (\".csb\") yet");
    }
}
