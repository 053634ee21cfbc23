/*
 * Counts the usable hints of each language of the game and reports the languages that fall short.
 */
#include "tools/content-check/HintCheck.h"

#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"
#include "tools/content-check/LocalizationCheck.h"

void HintCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    const char* const file = ContentCatalogs::hints;
    const Json::Value& hints = catalogs.document(file);
    if (hints.isNull()) {
        return;
    }
    for (const auto& language : hints.getMemberNames()) {
        if (!hints[language].isArray()) {
            report.add(file, "\"" + language + "\" should be an array of hints");
        }
    }
    for (const auto& language : LocalizationCheck::languages()) {
        unsigned count = 0;
        // A language missing from the file reads as null, which iterates as empty, so it is
        // reported with 0 hints.
        for (const auto& hint : hints[language]) {
            // Adds 1 only for a non-empty string: "a", "", 5 counts as one hint.
            count += hint.isString() && !hint.asString().empty();
        }
        if (count < minimumPerLanguage) {
            report.add(file, "\"" + language + "\" has " + std::to_string(count) + " hints, fewer than " +
                                 std::to_string(minimumPerLanguage));
        }
    }
}
