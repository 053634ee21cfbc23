#include "engine/platform/SandboxAnswer.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::optional<SandboxAnswer> parseSandboxAnswer(const std::string& text) {
    if (text == "ask") {
        return SandboxAnswer::Ask;
    }
    if (text == "approve") {
        return SandboxAnswer::Approve;
    }
    if (text == "refuse") {
        return SandboxAnswer::Refuse;
    }
    if (text == "fail") {
        return SandboxAnswer::Fail;
    }
    return std::nullopt;
}

SandboxAnswer configuredSandboxAnswer(const std::string& service, SandboxAnswer fallback) {
    std::string specific = "OSTREVAN_SANDBOX_";
    for (char c : service) {
        // toupper is undefined for negative values, hence the unsigned cast.
        specific += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const std::string& variable : {specific, std::string("OSTREVAN_SANDBOX")}) {
        const char* value = std::getenv(variable.c_str());
        // Unset and empty variables are passed over silently. An unknown word is logged and passed
        // over too, so the general variable or the fallback still decides.
        if (!value || !*value) {
            continue;
        }
        if (auto answer = parseSandboxAnswer(value)) {
            return *answer;
        }
        Log::warning(variable + "=" + value + " is not one of ask, approve, refuse, fail; ignored");
    }
    return fallback;
}

} // namespace engine
