#include "engine/platform/UrlOpener.h"

#include "engine/base/Log.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

bool UrlOpener::isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
                     url.size() > scheme.size() + 3;
    // No control characters: the opener hands the address on to other programs.
    return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool UrlOpener::open(const std::string& url) const {
    if (!isWebAddress(url)) {
        Log::warning("not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
#ifdef __EMSCRIPTEN__
    // On the web page the browser itself opens it, in a new tab.
    if (!BrowserPage::openUrl(url)) {
        Log::warning("the browser did not open " + url);
        return false;
    }
    return true;
#else
    std::string program = program_, address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::warning("cannot start " + program_ + " to open " + url);
        return false;
    }
    // Reaped in the background so the opener leaves no zombie behind; the game does not wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
#endif
}

} // namespace engine
