#pragma once

#include <stdexcept>
#include <string>

// A JSON asset the game cannot go on without is malformed. The message names the file and either
// carries the reader's formatted messages or names the offending member.
class CatalogError : public std::runtime_error {
public:
    CatalogError(const std::string& file, const std::string& problem);

    const std::string& file() const { return file_; }

private:
    std::string file_;
};
