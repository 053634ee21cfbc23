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
constexpr int maxShrinks = 4;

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

void TextLabel::setWrapping(bool wraps) {
    wraps_ = wraps;
    measure();
}

void TextLabel::measure() {
    const TextMetrics& metrics = TextMetrics::current();
    shownFontSize_ = fontSize_ * sharedTextScale;
    // Glyph widths do not grow quite in proportion with the size, and smaller text may wrap into
    // fewer lines, so a text that still overflows is shrunk again, a few times at most.
    for (int attempt = 0;; ++attempt) {
        shownText_ = wraps_ && box_.width > 0 ? wrapped(shownFontSize_) : text_;
        const Size size = metrics.measure(shownText_, font_, shownFontSize_);
        const float factor = fitFactor(size, box_);
        if (factor >= 1 || attempt == maxShrinks) {
            setContentSize(size);
            return;
        }
        shownFontSize_ = std::max(1.0f, std::floor(shownFontSize_ * factor * 10) / 10);
    }
}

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
