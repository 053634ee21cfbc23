#pragma once

#include "engine/render/FontCache.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

// Label sizes from the real fonts, the same boxes the renderer draws. Keeps fonts open, so it must
// be uninstalled before the font library stops (the application shell does both).
class FontTextMetrics : public TextMetrics {
public:
    explicit FontTextMetrics(const AssetFiles& assets) : fonts_(assets) {}

    Size measure(const std::string& text, const std::string& font, float fontSize) const override {
        return fonts_.measure(text, font, fontSize);
    }

private:
    mutable FontCache fonts_; // opening a font on first use does not change what is measured
};

} // namespace engine
