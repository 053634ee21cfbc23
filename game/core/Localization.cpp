/*
 * Loads the text table of every language from one JSON catalog and answers lookups in the current
 * one. The single instance is built on first use, so the load function has to be set before that.
 * Construction reads the texts first, because the saved language is checked against them. Changes
 * of language go through setLocale, which also saves the choice.
 */
#include "game/core/Localization.h"

#include "engine/base/DeviceLanguage.h"
#include "engine/base/SettingsStore.h"
#include "game/core/CatalogError.h"
#include "game/core/JsonCatalog.h"

namespace {

const std::string catalogFile = "localization.json";

} // namespace

Localization* Localization::_instance = nullptr;
Localization::LoadFileFunction Localization::loadFileFunction;

Localization* Localization::getInstance() {
    if (!_instance) {
        // If the catalog is malformed the constructor throws before the assignment, so `_instance`
        // stays null and the next call tries again.
        _instance = new Localization();
    }
    return _instance;
}

void Localization::setLoadFileFunction(LoadFileFunction function) {
    loadFileFunction = std::move(function);
    // Dropping the instance makes the next getInstance read through the new function. Pointers
    // obtained earlier dangle from here on.
    delete _instance;
    _instance = nullptr;
}

Localization::Localization() {
    texts = readTexts(loadFileFunction ? loadFileFunction(catalogFile) : std::string());
    // A device set to any language but "ru" starts in "en".
    const std::string fallback = engine::deviceLanguage() == "ru" ? "ru" : "en";
    currentLocale = engine::SettingsStore::shared().getString(localeKey, fallback);
    // A language saved before an update of the texts may be gone: the default serves then.
    if (!texts.count(currentLocale)) {
        currentLocale = fallback;
    }
}

std::map<std::string, std::map<std::string, std::string>>
Localization::readTexts(const std::string& content) {
    std::map<std::string, std::map<std::string, std::string>> texts;
    const JsonCatalog catalog(catalogFile, content);
    catalog.expect(catalog.root(), Json::objectValue, "(root)");
    for (const std::string& language : catalog.root().getMemberNames()) {
        const Json::Value& entries = catalog.member(catalog.root(), language, Json::objectValue, "");
        auto& table = texts[language];
        for (const std::string& key : entries.getMemberNames()) {
            const Json::Value& text = entries[key];
            // asString would throw jsoncpp's own error on an object or array; this one names the
            // file and the member. Numbers and booleans pass and are turned into text.
            if (text.isObject() || text.isArray()) {
                throw CatalogError(catalogFile, "member \"" + language + "." + key + "\" should be a text");
            }
            table[key] = text.asString();
        }
    }
    return texts;
}

std::string Localization::trans(const std::string& key, const std::string& search,
                                const std::string& replace) const {
    // What an unknown key shows: "title" gives "_key_title_". Another language is not tried.
    std::string text = "_key_" + key + "_";
    auto language = texts.find(currentLocale);
    if (language != texts.end()) {
        auto entry = language->second.find(key);
        if (entry != language->second.end()) {
            text = entry->second;
        }
    }
    // Replaces the first occurrence only. An empty `search` has to be skipped, since it would be
    // found at 0 and `replace` put in front of the text.
    if (!search.empty()) {
        const auto at = text.find(search);
        if (at != std::string::npos) {
            text.replace(at, search.size(), replace);
        }
    }
    return text;
}

void Localization::setLocale(const std::string& code) {
    // An unknown code changes neither the current language nor the saved one.
    if (!texts.count(code)) {
        return;
    }
    currentLocale = code;
    engine::SettingsStore::shared().setString(localeKey, code);
}

std::string Localization::setNextLocale() {
    if (texts.empty()) {
        return currentLocale;
    }
    // The map is sorted by code, so with "de", "en" and "ru" the step from "en" gives "ru", and
    // from "ru" it wraps to "de". The empty check above matters because begin() of an empty map
    // has no element to read.
    auto it = texts.upper_bound(currentLocale);
    setLocale(it == texts.end() ? texts.begin()->first : it->first);
    return currentLocale;
}

std::string Localization::setPreviousLocale() {
    if (texts.empty()) {
        return currentLocale;
    }
    // Finds the current code, or the first one after it when it is absent, and takes the one
    // before: "en" gives "de", and "de", being first, wraps to "ru".
    auto it = texts.lower_bound(currentLocale);
    setLocale(it == texts.begin() ? texts.rbegin()->first : std::prev(it)->first);
    return currentLocale;
}
