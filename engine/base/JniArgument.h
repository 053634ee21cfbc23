#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One argument of a host call: the Java types the game passes (String as UTF-8, int).
using JniArgument = std::variant<std::string, std::int32_t>;

} // namespace engine
