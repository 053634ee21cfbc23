#pragma once

#include <json/json.h>
#include <map>
#include <string>

class ContentCatalogs;
class ContentReport;

// The layouts (".csb") under the asset root against the catalogs: a non-empty button title is a
// localization key the screen replaces, so it needs a text in every language; every level of the map
// has its node in the map layer; every helper and hero has the node files the battle loads by index.
class LayoutCheck {
public:
    void run(const ContentCatalogs& catalogs, ContentReport& report) const;

private:
    // Every layout by its path under the asset root; the ones that do not parse are reported.
    std::map<std::string, Json::Value> readLayouts(const ContentCatalogs& catalogs,
                                                   ContentReport& report) const;
    void checkTitles(const Json::Value& node, const std::string& layout, const Json::Value& texts,
                     ContentReport& report) const;
    void checkMapLayer(const ContentCatalogs& catalogs, const Json::Value& layer,
                       ContentReport& report) const;
    void checkIndexedNodes(const ContentCatalogs& catalogs, const std::map<std::string, Json::Value>& layouts,
                           ContentReport& report) const;
};
