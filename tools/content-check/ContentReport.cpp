/*
 * Collects problems and skipped checks as finished lines of text and joins them, problems first.
 */
#include "tools/content-check/ContentReport.h"

void ContentReport::add(const std::string& file, const std::string& message) {
    problems_.push_back(file + ": " + message);
}

void ContentReport::skip(const std::string& what, const std::string& reason) {
    // Goes to a list of its own, so a skipped check leaves passed() as it was.
    skipped_.push_back(what + " not checked: " + reason);
}

std::string ContentReport::text() const {
    std::string text;
    for (const auto& problem : problems_) {
        text += problem + "\n";
    }
    for (const auto& note : skipped_) {
        text += note + "\n";
    }
    return text;
}
