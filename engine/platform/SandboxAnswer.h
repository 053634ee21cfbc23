#pragma once

#include <optional>
#include <string>

namespace engine {

// How a desktop stand-in of an outside service answers: asks the player in an overlay, or, for tests
// and scripted runs, approves, refuses or fails at once.
enum class SandboxAnswer { Ask, Approve, Refuse, Fail };

// "ask", "approve", "refuse" or "fail"; nothing for any other text.
std::optional<SandboxAnswer> parseSandboxAnswer(const std::string& text);

// The answer configured for `service` ("video", "store", "social", "analytics"): the environment
// variable OSTREVAN_SANDBOX_<SERVICE> (upper case), else OSTREVAN_SANDBOX, else `fallback`.
SandboxAnswer configuredSandboxAnswer(const std::string& service,
                                      SandboxAnswer fallback = SandboxAnswer::Ask);

} // namespace engine
