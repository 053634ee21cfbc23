/*
 * Turns the members of one JSON record into plain values and reports a wrong kind through problem.
 * Each reader hands its kind test to expect and converts only when that returns true; otherwise it
 * gives an empty or zero value.
 */
#include "tools/content-check/RecordFields.h"

#include "tools/content-check/ContentReport.h"

namespace {

// array and object return references, so their fallbacks must outlive the call.
const Json::Value emptyArray(Json::arrayValue);
const Json::Value emptyObject(Json::objectValue);

} // namespace

RecordFields::RecordFields(const Json::Value& record, std::string file, std::string where,
                           ContentReport& report)
    : record_(record), file_(std::move(file)), where_(std::move(where)), report_(report) {}

bool RecordFields::expect(const char* key, bool rightKind, const char* kind) const {
    // An absent or null member gives false without a report, a wrong kind gives false with one.
    if (record_[key].isNull() || rightKind) {
        return !record_[key].isNull();
    }
    problem(std::string("\"") + key + "\" should be " + kind);
    return false;
}

std::string RecordFields::text(const char* key) const {
    return expect(key, record_[key].isString(), "a string") ? record_[key].asString() : std::string();
}

// A JSON true or false is refused, and asInt drops a fraction: 2.7 reads as 2.
int RecordFields::integer(const char* key) const {
    return expect(key, record_[key].isNumeric() && !record_[key].isBool(), "a number") ? record_[key].asInt()
                                                                                       : 0;
}

double RecordFields::number(const char* key) const {
    return expect(key, record_[key].isNumeric() && !record_[key].isBool(), "a number")
               ? record_[key].asDouble()
               : 0.0;
}

bool RecordFields::flag(const char* key) const {
    return expect(key, record_[key].isBool(), "a boolean") && record_[key].asBool();
}

const Json::Value& RecordFields::array(const char* key) const {
    return expect(key, record_[key].isArray(), "an array") ? record_[key] : emptyArray;
}

const Json::Value& RecordFields::object(const char* key) const {
    return expect(key, record_[key].isObject(), "an object") ? record_[key] : emptyObject;
}

void RecordFields::problem(const std::string& message) const {
    report_.add(file_, where_ + ": " + message);
}
