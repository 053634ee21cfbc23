/*
 * Holds the one installed text measurer and provides the estimate used in its absence. The holder
 * starts with the estimate and install() replaces an empty pointer, so current() has an object to
 * return.
 */
#include "engine/scene/TextMetrics.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float advancePerSize = 0.55f;
constexpr float lineHeightPerSize = 1.25f;

std::shared_ptr<const TextMetrics>& installed() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<EstimatedTextMetrics>();
    return metrics;
}

} // namespace

// The reference is not an owner: a later install() can destroy the object behind it, so fetch it
// anew rather than keep it.
const TextMetrics& TextMetrics::current() {
    return *installed();
}

void TextMetrics::install(std::shared_ptr<const TextMetrics> metrics) {
    installed() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
}

Size EstimatedTextMetrics::measure(const std::string& text, const std::string&, float fontSize) const {
    if (text.empty()) {
        return {0, 0};
    }
    // At size 20, "ab\ncde" has 2 lines and a longest line of 3, giving 3 × 20 × 0.55 = 33 wide
    // and 2 × 20 × 1.25 = 50 tall. A trailing newline counts as a further line.
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (unsigned char byte : text) {
        if (byte == '\n') {
            ++lines;
            current = 0;
        } else if ((byte & 0xC0) != 0x80) { // count UTF-8 lead bytes only: one per code point
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * fontSize * advancePerSize,
            static_cast<float>(lines) * fontSize * lineHeightPerSize};
}

} // namespace engine
