#pragma once

#include <functional>
#include <map>
#include <string>

// Every text the player sees, by key, in the chosen language, from "localization.json". The chosen
// language is kept in the settings store under "saved_locale".
class Localization {
public:
    using LoadFileFunction = std::function<std::string(const std::string& path)>;

    // Loads the texts on first use; throws CatalogError when the file does not parse.
    static Localization* getInstance();
    // Texts already read are forgotten: the next `getInstance()` reads them again through `function`
    // and takes the saved or the device's language afresh.
    static void setLoadFileFunction(LoadFileFunction function);

    // The text of `key` ("_key_" + key + "_" when missing), with the first `search` replaced by
    // `replace` when `search` is not empty.
    std::string trans(const std::string& key, const std::string& search, const std::string& replace) const;
    // Makes `code` current and saves it; a code the file does not hold is ignored.
    void setLocale(const std::string& code);
    // The language after (before) the current one in code order, wrapping around; returns it.
    std::string setNextLocale();
    std::string setPreviousLocale();

    std::map<std::string, std::map<std::string, std::string>> texts;
    std::string currentLocale;
    const std::string localeKey = "saved_locale";

    static LoadFileFunction loadFileFunction;

    // The texts of a "localization.json" by language and key; throws CatalogError when it does not parse.
    static std::map<std::string, std::map<std::string, std::string>> readTexts(const std::string& content);

private:
    Localization();
    static Localization* _instance;
};
