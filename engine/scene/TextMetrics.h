#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace engine {

// Measures the box a line (or lines, split at '\n') of text takes when drawn. The renderer installs
// one that asks the font; until then, and in headless tests, an estimate stands in.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // `font` is an asset path such as "fonts/DejaVuSans.ttf"; `fontSize` in design points.
    virtual Size measure(const std::string& text, const std::string& font, float fontSize) const = 0;

    static const TextMetrics& current();
    // An empty pointer brings back the estimate.
    static void install(std::shared_ptr<const TextMetrics> metrics);
};

// Deterministic estimate: every code point is 0.55 of the font size wide, every line 1.25 tall.
class EstimatedTextMetrics : public TextMetrics {
public:
    Size measure(const std::string& text, const std::string& font, float fontSize) const override;
};

} // namespace engine
