/*
 * Reads every layout under the asset root into a map keyed by relative path, then compares that
 * map with the catalogs. Button titles are looked up in the localization tables, level names among
 * the nodes of the map layer, and numbered node files among the keys of the map itself. The
 * layouts therefore have to be read in full before the comparisons start. Without a single
 * readable layout the check ends as skipped.
 */
#include "tools/content-check/LayoutCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/LocalizationCheck.h"

#include <filesystem>
#include <memory>
#include <set>

namespace {

const char* const mapLayer = "Layers/MapLayer.csb";

// Walks the tree depth first and gathers the names at every depth. A node without "children"
// yields null, which iterates as empty and ends the recursion.
void collectNames(const Json::Value& node, std::set<std::string>& names) {
    if (!node.isObject()) {
        return;
    }
    if (node["name"].isString()) {
        names.insert(node["name"].asString());
    }
    for (const auto& child : node["children"]) {
        collectNames(child, names);
    }
}

} // namespace

void LayoutCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    const auto layouts = readLayouts(catalogs, report);
    if (layouts.empty()) {
        report.skip("layouts", "there are no layouts (\".csb\") yet");
        return;
    }
    for (const auto& [name, layout] : layouts) {
        checkTitles(layout["root"], name, catalogs.document(ContentCatalogs::localization), report);
    }
    const auto layer = layouts.find(mapLayer);
    if (layer == layouts.end()) {
        report.add(mapLayer, "is missing: the map scene finds every level's node there");
    } else {
        // Needs the parsed layer, so it runs only when the layer was found; the other checks go on
        // without it.
        checkMapLayer(catalogs, layer->second, report);
    }
    checkIndexedNodes(catalogs, layouts, report);
}

std::map<std::string, Json::Value> LayoutCheck::readLayouts(const ContentCatalogs& catalogs,
                                                            ContentReport& report) const {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const auto& root = catalogs.assets().root();
    std::map<std::string, Json::Value> layouts;
    std::error_code error;
    // The error_code forms end the walk on an error instead of throwing. A root that cannot be
    // opened gives the end iterator at once, and the map stays empty.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".csb") {
            continue;
        }
        // The generic form has forward slashes on every platform, which lets the keys match
        // literals such as mapLayer and the paths built in checkIndexedNodes().
        const std::string name = std::filesystem::relative(it->path(), root).generic_string();
        const std::string text = catalogs.assets().readText(name);
        Json::Value layout;
        std::string problems;
        if (!reader->parse(text.data(), text.data() + text.size(), &layout, &problems) ||
            !layout.isObject()) {
            report.add(name, "does not parse: " + problems);
            // A layout that was refused stays out of the map, so the later checks see it as
            // absent.
            continue;
        }
        layouts.emplace(name, std::move(layout));
    }
    return layouts;
}

// Checks this node and then its children, so a button is found at any depth. Each language lacking
// the title gives its own report: a key missing from two tables is reported twice.
void LayoutCheck::checkTitles(const Json::Value& node, const std::string& layout, const Json::Value& texts,
                              ContentReport& report) const {
    if (!node.isObject()) {
        return;
    }
    const Json::Value& title = node["title"];
    if (node["kind"] == "button" && title.isString() && !title.asString().empty()) {
        const std::string button = node["name"].isString() ? node["name"].asString() : "?";
        for (const auto& language : LocalizationCheck::languages()) {
            const Json::Value& table = texts[language];
            // A table that is not an object is passed over; otherwise every titled button would be
            // reported for it, or isMember() would be called on a value that has no members.
            if (table.isObject() && !table.isMember(title.asString())) {
                report.add(layout, "button \"" + button + "\" has the title \"" + title.asString() +
                                       "\", which \"" + language + "\" has no text for");
            }
        }
    }
    for (const auto& child : node["children"]) {
        checkTitles(child, layout, texts, report);
    }
}

// The map finds each level's node by the level's name; a level without one cannot be tapped.
void LayoutCheck::checkMapLayer(const ContentCatalogs& catalogs, const Json::Value& layer,
                                ContentReport& report) const {
    std::set<std::string> names;
    // The names are gathered once into a set, so each level costs one lookup instead of a walk
    // through the tree.
    collectNames(layer["root"], names);
    catalogs.forEachLevel([&](const std::string&, const Json::Value& level) {
        if (level["name"].isString() && names.count(level["name"].asString()) == 0) {
            report.add(mapLayer, "has no node for level \"" + level["name"].asString() + "\"");
        }
    });
}

// The battle loads a blockage node per helper by its position in the shop's "helpers" and a dropped
// bonus node per hero by the hero's catalog index; the hero popup, a super-attack node by that index.
void LayoutCheck::checkIndexedNodes(const ContentCatalogs& catalogs,
                                    const std::map<std::string, Json::Value>& layouts,
                                    ContentReport& report) const {
    // Asks for a node file only if the layout that uses it was read; without the battle layout,
    // for instance, no blockage node is demanded. The report goes against the catalog whose entry
    // creates the need.
    const auto require = [&](const std::string& user, const std::string& layout, const char* neededBy) {
        if (layouts.count(user) != 0 && layouts.count(layout) == 0) {
            report.add(neededBy, "needs \"" + layout + "\" for \"" + user + "\", which is missing");
        }
    };
    const char* const battle = "Scenes/GameScene.csb";
    const char* const heroPopup = "Popups/InfoCharacterPopup.csb";
    const Json::Value& helpers = catalogs.document(ContentCatalogs::shop)["helpers"];
    // File numbers start at 1 while array positions start at 0: three helpers need Blockage1Node
    // to Blockage3Node.
    for (Json::ArrayIndex i = 1; i <= helpers.size(); ++i) {
        require(battle, "Nodes/BlockageNodes/Blockage" + std::to_string(i) + "Node.csb",
                ContentCatalogs::shop);
    }
    const auto heroes = catalogs.heroNames();
    // Only the number of heroes matters here, not their names. Four heroes need DropSa1Node to
    // DropSa4Node for the battle and ProgressSa1Node to ProgressSa4Node for the popup.
    for (std::size_t n = 1; n <= heroes.size(); ++n) {
        require(battle, "Nodes/SuperAttackNodes/DropSa" + std::to_string(n) + "Node.csb",
                ContentCatalogs::characters);
        require(heroPopup, "Nodes/SuperAttackNodes/ProgressSa" + std::to_string(n) + "Node.csb",
                ContentCatalogs::characters);
    }
}
