#pragma once

#include <string>

namespace engine {

// The device's language as a two-letter code ("en", "ru", …); on the desktop, from the locale
// environment (LC_ALL, then LC_MESSAGES, then LANG). "en" when none is set.
std::string deviceLanguage();

} // namespace engine
