#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A layout file that cannot be read as written: names the file and the node ("root/topPanel/btnBack").
class LayoutError : public std::runtime_error {
public:
    LayoutError(const std::string& file, const std::string& nodePath, const std::string& problem)
        : std::runtime_error(file + (nodePath.empty() ? "" : ": " + nodePath) + ": " + problem), file_(file),
          nodePath_(nodePath) {}

    const std::string& file() const { return file_; }
    const std::string& nodePath() const { return nodePath_; }

private:
    std::string file_;
    std::string nodePath_;
};

} // namespace engine
