/*
 * Keeps a text with its font and size, and adds them to the draw list as one item. Construction
 * and each setter measure again, so the content size follows the text.
 */
#include "engine/ui/TextLabel.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

TextLabel::TextLabel(std::string text, float fontSize, std::string font)
    : text_(std::move(text)), fontSize_(fontSize), font_(std::move(font)) {
    measure();
}

void TextLabel::setText(std::string text) {
    text_ = std::move(text);
    measure();
}

void TextLabel::setFontSize(float size) {
    fontSize_ = size;
    measure();
}

void TextLabel::setFont(std::string font) {
    font_ = std::move(font);
    measure();
}

void TextLabel::measure() {
    // Reads all three values, so a setter must store its new value before calling this.
    setContentSize(TextMetrics::current().measure(text_, font_, fontSize_));
}

void TextLabel::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (text_.empty()) {
        return;
    }
    list.addText({text_, font_, fontSize_, drawColor(*this, displayedOpacity), world});
}

} // namespace engine
