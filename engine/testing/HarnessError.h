#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A harness request that cannot be carried out (no running scene, no control of that name).
class HarnessError : public std::runtime_error {
public:
    explicit HarnessError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
