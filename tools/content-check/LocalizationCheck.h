#pragma once

#include <set>
#include <string>
#include <vector>

class ContentCatalogs;
class ContentReport;

// "localization.json": every key the game looks up, in every language, with the placeholders the code
// replaces. The keys are the list shared with the code plus those the catalogs name (hero and enemy
// titles, the hero information texts, the shop's item and parameter titles).
class LocalizationCheck {
public:
    static const std::vector<std::string>& languages();
    static std::vector<std::string> readKeyList(const std::string& path);
    // The keys the catalogs make the screens look up.
    static std::set<std::string> catalogKeys(const ContentCatalogs& catalogs);

    explicit LocalizationCheck(std::vector<std::string> codeKeys) : codeKeys_(std::move(codeKeys)) {}
    void run(const ContentCatalogs& catalogs, ContentReport& report) const;

private:
    void checkPlaceholders(const ContentCatalogs& catalogs, ContentReport& report) const;

    std::vector<std::string> codeKeys_;
};
