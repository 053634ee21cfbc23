#pragma once

#include <json/json.h>
#include <string>

class ContentReport;

// Reads the members of one catalog record the way the game's loaders convert them, but reports a
// member of the wrong JSON kind (where the loader would stop with a type error) instead of throwing.
// An absent member reads as the loaders' default.
class RecordFields {
public:
    RecordFields(const Json::Value& record, std::string file, std::string where, ContentReport& report);

    std::string text(const char* key) const;
    int integer(const char* key) const;
    double number(const char* key) const;
    bool flag(const char* key) const;
    // The member when it is an array, else an empty array (and a report when it is something else).
    const Json::Value& array(const char* key) const;
    // The member when it is an object, else an empty object (and a report when it is something else).
    const Json::Value& object(const char* key) const;

    // Reports a problem about this record.
    void problem(const std::string& message) const;
    const std::string& where() const { return where_; }

private:
    bool expect(const char* key, bool rightKind, const char* kind) const;

    const Json::Value& record_;
    std::string file_;
    std::string where_;
    ContentReport& report_;
};
