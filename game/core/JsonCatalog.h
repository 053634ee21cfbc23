#pragma once

#include <json/value.h>
#include <string>

// A parsed JSON asset (comments allowed) that checks the kinds of its members as they are read, so a
// malformed catalog fails loudly with the file and member named instead of loading half.
class JsonCatalog {
public:
    // Throws CatalogError with the reader's formatted messages when `text` does not parse.
    JsonCatalog(std::string file, const std::string& text);

    const Json::Value& root() const { return root_; }
    const std::string& file() const { return file_; }

    // `value` itself, or a CatalogError naming `path` when it is not of `kind` (an integer counts as
    // a real, and any number as an integer only when it is whole).
    const Json::Value& expect(const Json::Value& value, Json::ValueType kind, const std::string& path) const;

    // The member `name` of `object`, checked as above; a CatalogError when it is absent.
    const Json::Value& member(const Json::Value& object, const std::string& name, Json::ValueType kind,
                              const std::string& path) const;

private:
    std::string file_;
    Json::Value root_;
};
