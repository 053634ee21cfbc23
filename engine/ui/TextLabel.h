#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A line (or lines) of text whose content size follows the text (TextMetrics). The text is drawn in
// the node's displayed colour and opacity, at its font size times the player's text scale, and never
// larger than its box when it has one.
class TextLabel : public Widget {
public:
    static constexpr const char* defaultFont = "fonts/DejaVuSans.ttf";

    // The player's text size, 1 by default, for every label: labels made later take it at once, the
    // ones already shown when refitTexts walks them.
    static void setTextScale(float scale);
    static float textScale();
    // Measures every label under `root` (and every button's title) again, after a new text scale.
    static void refitTexts(Node& root);

    explicit TextLabel(std::string text = "", float fontSize = 24, std::string font = defaultFont);

    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setFont(std::string font);
    const std::string& font() const { return font_; }
    // The room the text has (a zero side is unbounded): a text that would overflow it at the text scale
    // is drawn at the largest size that fits instead.
    void setBox(Size box);
    Size box() const { return box_; }
    // A wrapping label breaks its text into lines at spaces to keep within the box's width before it
    // shrinks; a word wider than the box keeps a line of its own. WhenScaled wraps only at a text
    // scale above 1, so that a line the layout shrinks to fit stays one line at the layout's own size.
    enum class Wrapping { Never, Always, WhenScaled };
    void setWrapping(Wrapping wrapping);
    // The text as drawn: the text itself, or its wrapped lines.
    const std::string& shownText() const { return shownText_; }
    // The size the text is drawn at: the font size, scaled, shrunk into the box.
    float shownFontSize() const { return shownFontSize_; }
    void refit() { measure(); }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    void measure();
    // Shows the text at `fontSize`, wrapped when it wraps; answers whether it fits the box.
    bool layOut(float fontSize);
    bool wraps() const;
    std::string wrapped(float fontSize) const;

    std::string text_;
    float fontSize_;
    std::string font_;
    std::string shownText_;
    Size box_;
    Wrapping wrapping_ = Wrapping::Never;
    float shownFontSize_ = 0;
};

} // namespace engine
