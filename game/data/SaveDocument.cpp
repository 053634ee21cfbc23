/*
 * Turns the text of a carried save into a checked SaveDocument, and a SaveDocument back into text.
 * Reading runs from the JSON library's parser through one ObjectReader per nested object, which
 * remembers the members it handed out so that finish() can refuse the rest. Objects keyed by hero,
 * item or parameter names are walked key by key against the catalog instead. The first fault found
 * throws an Error, mostly with its place in the document, and no half-read save leaves parse.
 */
#include "game/data/SaveDocument.h"

#include "game/data/Stash.h"

#include <cmath>
#include <json/reader.h>
#include <json/writer.h>
#include <limits>
#include <memory>

namespace {

using Error = SaveDocument::Error;

// One object of the document with its place in it; the members nobody asked for are refused.
class ObjectReader {
public:
    // Keeps a reference to the value, not a copy, so the parsed document must outlive the reader.
    ObjectReader(const Json::Value& value, std::string path) : value_(value), path_(std::move(path)) {
        if (!value_.isObject()) {
            throw Error(where() + "must be an object");
        }
    }

    const Json::Value& member(const std::string& name) {
        // Asked first, because reading a missing member of a const value gives null, and the
        // player would then hear of a wrong type rather than of a gap.
        if (!value_.isMember(name)) {
            throw Error(where() + "\"" + name + "\" is missing");
        }
        asked_.insert(name);
        return value_[name];
    }
    std::string place(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

    int count(const std::string& name, int most = std::numeric_limits<int>::max()) {
        return countOf(member(name), place(name), most);
    }
    bool flag(const std::string& name) {
        const Json::Value& value = member(name);
        if (!value.isBool()) {
            throw Error(place(name) + ": must be true or false");
        }
        return value.asBool();
    }

    // Only the members that were asked for may be there.
    void finish() const {
        for (const std::string& name : value_.getMemberNames()) {
            if (!asked_.count(name)) {
                throw Error(where() + "unknown member \"" + name + "\"");
            }
        }
    }

    // Takes 0 to `most`: with `most` 8, both 8 and 8.0 pass, 2.5 is no whole number, -1 is below 0
    // and 9 is too large.
    static int countOf(const Json::Value& value, const std::string& place, int most) {
        if (!value.isNumeric() || value.isBool()) {
            throw Error(place + ": must be a whole number");
        }
        const double number = value.asDouble();
        if (std::trunc(number) != number) {
            throw Error(place + ": must be a whole number");
        }
        if (number < 0) {
            throw Error(place + ": must be 0 or more");
        }
        // isInt() comes before asInt(), which throws the library's own exception for a number
        // outside int: 3000000000 stops here with an Error.
        if (!value.isInt() || value.asInt() > most) {
            throw Error(place + ": must be at most " + std::to_string(most));
        }
        return value.asInt();
    }

private:
    std::string where() const { return path_.empty() ? "" : path_ + ": "; }

    const Json::Value& value_;
    std::string path_;
    std::set<std::string> asked_;
};

// parse also passes object keys through here, wrapped as JSON strings; there only the throw
// matters and the result is dropped.
std::string known(const std::set<std::string>& names, const Json::Value& value, const std::string& place,
                  const char* kind) {
    if (!value.isString()) {
        throw Error(place + ": must be a " + std::string(kind) + " name");
    }
    const std::string name = value.asString();
    if (!names.count(name)) {
        throw Error(place + ": unknown " + std::string(kind) + " \"" + name + "\"");
    }
    return name;
}

// The result is a set, so a name listed twice counts once and the order is lost. A bad entry is
// told by its index from 0, as in "levels_won[1]".
std::set<std::string> knownList(const std::set<std::string>& names, const Json::Value& list,
                                const std::string& place, const char* kind) {
    if (!list.isArray()) {
        throw Error(place + ": must be a list");
    }
    std::set<std::string> result;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        result.insert(known(names, list[i], place + "[" + std::to_string(i) + "]", kind));
    }
    return result;
}

std::set<std::string> namesOf(const std::map<std::string, std::map<std::string, SaveCatalog::Steps>>& items) {
    std::set<std::string> names;
    for (const auto& entry : items) {
        names.insert(entry.first);
    }
    return names;
}

Json::Value parseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    // Strict mode refuses comments, text after the document and a key given twice, of which one
    // value would otherwise be dropped silently.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        // The parser's report can run over several lines; only the first is shown. Without a line
        // break, find() gives npos and the whole text stays.
        throw Error("not a JSON document (damaged or cut short?): " + errors.substr(0, errors.find('\n')));
    }
    return root;
}

} // namespace

SaveDocument SaveDocument::parse(const std::string& text, const SaveCatalog& catalog) {
    const Json::Value root = parseJson(text);
    ObjectReader document(root, "");
    // Format and version are settled before the rest is read, so a file of another kind or version
    // is named as such and not blamed for some missing member.
    const Json::Value& formatName = document.member("format");
    if (!formatName.isString() || formatName.asString() != format) {
        throw Error("not a saved game of this game (\"format\" must be \"" + format + "\")");
    }
    const Json::Value& versionNumber = document.member("version");
    if (!versionNumber.isInt()) {
        throw Error("version: must be a whole number");
    }
    if (versionNumber.asInt() != version) {
        throw Error("saved game version " + std::to_string(versionNumber.asInt()) +
                    " is not one this game reads (it reads version " + std::to_string(version) + ")");
    }
    if (!document.member("game").isString()) {
        throw Error("game: must be text");
    }

    SaveDocument save;
    ObjectReader balances(document.member("balances"), "balances");
    save.gold = balances.count("gold");
    save.money = balances.count("money");
    save.energy = balances.count("energy", BEGIN_ENERGY);
    balances.finish();

    ObjectReader bonuses(document.member("bonuses"), "bonuses");
    save.unlimitedEnergySeconds = bonuses.count("unlimited_energy_seconds");
    save.goldX2Uses = bonuses.count("gold_x2_uses");
    save.damageUses = bonuses.count("damage_uses");
    bonuses.finish();

    save.levelsWon = knownList(catalog.levels, document.member("levels_won"), "levels_won", "level");

    ObjectReader items(document.member("super_attack_items"), "super_attack_items");
    // Every hero of the catalog starts at 0, so one left out of the document still has an entry
    // and toJson writes it.
    for (const std::string& hero : catalog.heroes) {
        save.superAttackItems[hero] = 0;
    }
    // The loop visits every key and checks it against the catalog, so this reader needs no
    // finish(). The same holds for the progress and params readers below.
    for (const std::string& hero : root["super_attack_items"].getMemberNames()) {
        known(catalog.heroes, Json::Value(hero), "super_attack_items", "hero");
        save.superAttackItems[hero] = items.count(hero);
    }

    ObjectReader shop(document.member("shop"), "shop");
    save.firstPurchaseDone = shop.flag("first_purchase_done");
    save.openedItems = knownList(namesOf(catalog.items), shop.member("opened"), "shop.opened", "item");
    const Json::Value& progressValue = shop.member("progress");
    ObjectReader progress(progressValue, "shop.progress");
    for (const std::string& item : progressValue.getMemberNames()) {
        known(namesOf(catalog.items), Json::Value(item), "shop.progress", "item");
        const auto& steps = catalog.items.at(item);
        const Json::Value& paramsValue = progress.member(item);
        ObjectReader params(paramsValue, "shop.progress." + item);
        for (const std::string& param : paramsValue.getMemberNames()) {
            const auto found = steps.find(param);
            if (found == steps.end()) {
                throw Error("shop.progress." + item + ": unknown parameter \"" + param + "\"");
            }
            // A count of 0 passes the check but leaves no entry, so "damage": 0 reads the same as
            // no "damage" at all.
            if (const int steps = params.count(param, found->second.count); steps > 0) {
                save.itemProgress[item][param] = steps;
            }
        }
    }
    shop.finish();

    save.mineTrainingDone = document.flag("mine_training_done");
    // Must follow the last member() call on the document: a member not yet asked for would be
    // refused as unknown.
    document.finish();
    return save;
}

std::string SaveDocument::toJson(const std::string& gameVersion) const {
    Json::Value root(Json::objectValue);
    root["format"] = format;
    root["version"] = version;
    root["game"] = gameVersion;
    root["balances"]["gold"] = gold;
    root["balances"]["money"] = money;
    root["balances"]["energy"] = energy;
    root["bonuses"]["unlimited_energy_seconds"] = unlimitedEnergySeconds;
    root["bonuses"]["gold_x2_uses"] = goldX2Uses;
    root["bonuses"]["damage_uses"] = damageUses;
    // Made an empty list first: with no level won the loop adds nothing, and parse refuses a
    // document without the member. The other empty list and the empty objects below are there for
    // the same reason.
    root["levels_won"] = Json::Value(Json::arrayValue);
    for (const std::string& level : levelsWon) {
        root["levels_won"].append(level);
    }
    root["super_attack_items"] = Json::Value(Json::objectValue);
    for (const auto& [hero, count] : superAttackItems) {
        root["super_attack_items"][hero] = count;
    }
    Json::Value& shop = root["shop"];
    shop["first_purchase_done"] = firstPurchaseDone;
    shop["opened"] = Json::Value(Json::arrayValue);
    for (const std::string& item : openedItems) {
        shop["opened"].append(item);
    }
    shop["progress"] = Json::Value(Json::objectValue);
    for (const auto& [item, params] : itemProgress) {
        for (const auto& [param, steps] : params) {
            shop["progress"][item][param] = steps;
        }
    }
    root["mine_training_done"] = mineTrainingDone;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return Json::writeString(builder, root) + "\n";
}
