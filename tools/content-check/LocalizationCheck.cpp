/*
 * Compares the text tables of the languages with the keys that must exist, and with each other.
 * The run joins the keys given to the constructor with those gathered from the heroes, enemies and
 * shop, and wants a non-empty string for each of them in each language. The same loop compares the
 * keys the tables themselves hold, so a text nobody asked for must still exist in both. The
 * placeholders come last, measured against the first language. A problem is added to the report
 * and the check goes on.
 */
#include "tools/content-check/LocalizationCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"

#include <cctype>
#include <fstream>

namespace {

const char* const file = ContentCatalogs::localization;

// Records without a string title are passed over, and a title used twice is kept once because the
// keys are a set.
void addTitles(const Json::Value& records, std::set<std::string>& keys) {
    for (const auto& record : records) {
        if (record.isObject() && record["title"].isString()) {
            keys.insert(record["title"].asString());
        }
    }
}

// "%time", "%lvl": the words the code replaces in a text.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        std::size_t end = at + 1;
        // The cast is needed because std::isalpha is undefined for negative values, which the
        // bytes of non-ASCII text are where char is signed.
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        // A lone percent sign is no placeholder: "%lvl: 5%" gives only "%lvl".
        if (end > at + 1) {
            found.insert(text.substr(at, end - at));
        }
    }
    return found;
}

} // namespace

const std::vector<std::string>& LocalizationCheck::languages() {
    // The order matters: checkPlaceholders takes the first code as its reference.
    static const std::vector<std::string> codes = {"en", "ru"};
    return codes;
}

std::vector<std::string> LocalizationCheck::readKeyList(const std::string& path) {
    // A path that cannot be opened gives an empty list, as an empty file does.
    std::ifstream in(path);
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            keys.push_back(line);
        }
    }
    return keys;
}

std::set<std::string> LocalizationCheck::catalogKeys(const ContentCatalogs& catalogs) {
    std::set<std::string> keys;
    for (const auto& hero : catalogs.heroNames()) {
        // A hero named "character-1" needs "character-1-info", "character-1-info-sa1" and
        // "character-1-info-sa2".
        for (const char* suffix : {"-info", "-info-sa1", "-info-sa2"}) {
            keys.insert(hero + suffix);
        }
    }
    addTitles(catalogs.document(ContentCatalogs::characters)["characters"], keys);
    const Json::Value& enemies = catalogs.document(ContentCatalogs::enemies);
    addTitles(enemies["enemies"], keys);
    addTitles(enemies["bosses"], keys);
    const Json::Value& shop = catalogs.document(ContentCatalogs::shop);
    for (const auto& category : shop.getMemberNames()) {
        addTitles(shop[category], keys);
        for (const auto& item : shop[category]) {
            if (item.isObject()) {
                addTitles(item["param"], keys);
            }
        }
    }
    keys.erase("");
    return keys;
}

void LocalizationCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    const Json::Value& texts = catalogs.document(file);
    if (texts.isNull()) {
        return;
    }
    std::set<std::string> keys(codeKeys_.begin(), codeKeys_.end());
    const auto fromCatalogs = catalogKeys(catalogs);
    keys.insert(fromCatalogs.begin(), fromCatalogs.end());
    for (const auto& language : languages()) {
        const Json::Value& table = texts[language];
        if (!table.isObject()) {
            report.add(file, "has no language \"" + language + "\"");
            // Going on here gives one report for the whole language instead of one for each key.
            continue;
        }
        for (const auto& key : keys) {
            if (!table[key].isString() || table[key].asString().empty()) {
                report.add(file, "\"" + language + "\" has no text for \"" + key + "\"");
            }
        }
        for (const auto& key : table.getMemberNames()) {
            if (!table[key].isString()) {
                report.add(file, "\"" + language + "\", \"" + key + "\" should be a string");
            }
            // A key is reported from the table that has it, so one pass over each table finds gaps
            // in both directions. The language compared with itself never reports.
            for (const auto& other : languages()) {
                if (texts[other].isObject() && !texts[other].isMember(key)) {
                    report.add(file,
                               "\"" + key + "\" is in \"" + language + "\" but not in \"" + other + "\"");
                }
            }
        }
    }
    checkPlaceholders(catalogs, report);
}

// A placeholder missing from one language would show the raw word there, or drop the value.
void LocalizationCheck::checkPlaceholders(const ContentCatalogs& catalogs, ContentReport& report) const {
    const Json::Value& texts = catalogs.document(file);
    const Json::Value& reference = texts[languages().front()];
    if (!reference.isObject()) {
        return;
    }
    for (const auto& key : reference.getMemberNames()) {
        if (!reference[key].isString()) {
            continue;
        }
        // Sets are compared, so a translation may reorder or repeat the placeholders but not drop,
        // add or rename one.
        const auto expected = placeholders(reference[key].asString());
        for (const auto& language : languages()) {
            const Json::Value& table = texts[language];
            if (table.isObject() && table[key].isString() &&
                placeholders(table[key].asString()) != expected) {
                report.add(file, "\"" + language + "\", \"" + key + "\" should hold the placeholders of \"" +
                                     languages().front() + "\"");
            }
        }
    }
}
