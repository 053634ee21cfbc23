#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A line (or lines) of text whose content size follows the text (TextMetrics). The text is drawn in
// the node's displayed colour and opacity.
class TextLabel : public Widget {
public:
    static constexpr const char* defaultFont = "fonts/DejaVuSans.ttf";

    explicit TextLabel(std::string text = "", float fontSize = 24, std::string font = defaultFont);

    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setFont(std::string font);
    const std::string& font() const { return font_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    void measure();

    std::string text_;
    float fontSize_;
    std::string font_;
};

} // namespace engine
