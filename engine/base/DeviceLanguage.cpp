/*
 * Takes the leading letters of the first locale variable that yields a usable language, so
 * "ru_RU.UTF-8" gives "ru".
 */
#include "engine/base/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        std::string code;
        for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        }
        // A single letter other than "c" names no language, so the next variable is tried;
        // "C.UTF-8" reads as "c" and ends the search with English.
        if (code.size() >= 2 && code != "c" && code != "posix") {
            return code.substr(0, 2);
        }
        if (code == "c" || code == "posix") {
            return "en";
        }
    }
    return "en";
}

} // namespace engine
