#pragma once

#include <string>

namespace engine {

// Opens a web address in the desktop's browser through its opener program, started directly (no
// shell), with the address as its one argument. Only http and https addresses are opened.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    // False when the address is refused or the opener cannot be started.
    bool open(const std::string& url) const;

    static bool isWebAddress(const std::string& url);

private:
    std::string program_;
};

} // namespace engine
