/*
 * Shrinks a label's text until it fits its box. The setters store a value and call measure, which
 * tries font sizes through layOut; each try overwrites the shown text, shown size and content
 * size, so the last one is what draw paints. The text scale is shared by all labels and multiplies
 * the font size they ask for.
 */
#include "engine/ui/TextLabel.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/TextMetrics.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

float sharedTextScale = 1;
constexpr float minimumFontSize = 1;

// The largest factor (at most 1) that brings `size` inside `box`; a zero side of the box is no limit.
float fitFactor(Size size, Size box) {
    float factor = 1;
    if (box.width > 0 && size.width > box.width) {
        factor = std::min(factor, box.width / size.width);
    }
    if (box.height > 0 && size.height > box.height) {
        factor = std::min(factor, box.height / size.height);
    }
    return factor;
}

} // namespace

void TextLabel::setTextScale(float scale) {
    sharedTextScale = scale;
}

float TextLabel::textScale() {
    return sharedTextScale;
}

void TextLabel::refitTexts(Node& root) {
    if (auto* label = dynamic_cast<TextLabel*>(&root)) {
        label->refit();
    } else if (auto* button = dynamic_cast<Button*>(&root)) {
        button->titleLabel().refit();
    }
    for (const auto& child : root.children()) {
        refitTexts(*child);
    }
}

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

void TextLabel::setBox(Size box) {
    box_ = box;
    measure();
}

void TextLabel::setWrapping(Wrapping wrapping) {
    wrapping_ = wrapping;
    measure();
}

void TextLabel::measure() {
    const float wanted = fontSize_ * sharedTextScale;
    if (layOut(wanted)) {
        return;
    }
    // The largest size that fits, to a tenth of a point: smaller text may wrap into fewer lines, so
    // the first guess (shrunk in proportion) is only where the search starts.
    float fits = minimumFontSize;
    float tooLarge = wanted;
    // `contentSize()` still holds the failed try at `wanted`. Text 300 wide at size 24 in a box
    // 200 wide gives a guess of 16: if that fits, the search runs from 16 to 24, otherwise from 1
    // to 16, halving the gap until it is at most 0.1.
    const float guess = wanted * fitFactor(contentSize(), box_);
    (layOut(guess) ? fits : tooLarge) = guess;
    while (tooLarge - fits > 0.1f) {
        const float middle = (fits + tooLarge) / 2;
        (layOut(middle) ? fits : tooLarge) = middle;
    }
    // The search may have ended on a size that was too large, so the result is laid out again,
    // rounded down: 17.38 becomes 17.3. At the minimum size the text is shown even if it still
    // exceeds the box.
    layOut(std::floor(fits * 10) / 10);
}

bool TextLabel::layOut(float fontSize) {
    shownFontSize_ = std::max(minimumFontSize, fontSize);
    shownText_ = wraps() ? wrapped(shownFontSize_) : text_;
    setContentSize(TextMetrics::current().measure(shownText_, font_, shownFontSize_));
    return fitFactor(contentSize(), box_) >= 1;
}

// Lines need a width to break at, so a box with only a height shrinks the text instead. WhenScaled
// wraps at a text scale of 1.2 but not at 1 or below.
bool TextLabel::wraps() const {
    const bool scaledUp = sharedTextScale > 1;
    return box_.width > 0 &&
           (wrapping_ == Wrapping::Always || (wrapping_ == Wrapping::WhenScaled && scaledUp));
}

// Fills each line with as many words as fit. Line breaks in the text are kept, while runs of
// spaces shrink to one.
std::string TextLabel::wrapped(float fontSize) const {
    const TextMetrics& metrics = TextMetrics::current();
    std::istringstream paragraphs(text_);
    std::string lines;
    bool first = true;
    for (std::string paragraph; std::getline(paragraphs, paragraph); first = false) {
        std::istringstream words(paragraph);
        std::string line;
        lines += first ? "" : "\n";
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // A word wider than the box gets a line of its own and is not split; layOut then
            // reports a misfit and measure tries smaller sizes.
            if (!line.empty() && metrics.measure(longer, font_, fontSize).width > box_.width) {
                lines += line + "\n";
                line = word;
            } else {
                line = longer;
            }
        }
        lines += line;
    }
    return lines;
}

void TextLabel::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (text_.empty()) {
        return;
    }
    list.addText({shownText_, font_, shownFontSize_, drawColor(*this, displayedOpacity), world});
}

} // namespace engine
