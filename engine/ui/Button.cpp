/*
 * Picks a picture from the button's state on every draw and lays the title over it, so a change of
 * state needs no further call. Setting the pictures resizes the button to the normal one, and the
 * size hook then centres and fits the title, which the button must place and draw itself.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/PictureSize.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// A stand-in pressed or disabled look: the normal picture at this fraction of its colour.
constexpr float darkenedShade = 0.6f;
// The title keeps clear of the picture's rounded rim.
constexpr float titleRoom = 0.9f;

} // namespace

Button::Button(std::string normal, std::string pressed, std::string disabled)
    : title_(std::make_unique<TextLabel>()) {
    // The title has to exist before setPictures sets the content size, because
    // onContentSizeChanged uses it.
    title_->setAnchorPoint({0.5f, 0.5f});
    setPictures(std::move(normal), std::move(pressed), std::move(disabled));
    setTouchEnabled(true);
}

// Defaulted here because deleting the title needs the full TextLabel type, which the header only
// declares.
Button::~Button() = default;

void Button::setPictures(std::string normal, std::string pressed, std::string disabled) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    disabled_ = std::move(disabled);
    setContentSize(PictureSize::of(normal_));
}

void Button::setTitleText(const std::string& text) {
    title_->setText(text);
}

const std::string& Button::titleText() const {
    return title_->text();
}

void Button::setTitleFontSize(float size) {
    title_->setFontSize(size);
}

void Button::setTitleColor(Color3B color) {
    title_->setColor(color);
}

void Button::setTitleFont(std::string font) {
    title_->setFont(std::move(font));
}

void Button::onContentSizeChanged() {
    title_->setPosition(contentSize().width / 2, contentSize().height / 2);
    title_->setBox({contentSize().width * titleRoom, contentSize().height * titleRoom});
}

// Disabled or dimmed wins over pressed or highlighted. The result refers to a member, so it
// follows later calls of setPictures.
const std::string& Button::shownPicture(bool& darken) const {
    darken = false;
    const std::string* wanted = &normal_;
    if (!isEnabled() || !bright_) {
        wanted = &disabled_;
    } else if (press().isPressed() || highlighted_) {
        wanted = &pressed_;
    }
    if (wanted != &normal_ && wanted->empty()) {
        darken = true;
        return normal_;
    }
    return *wanted;
}

void Button::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    drawPicture(list, world, displayedOpacity);
    title_->visit(list, world, displayedOpacity);
}

void Button::drawPicture(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    bool darken = false;
    const std::string& picture = shownPicture(darken);
    if (picture.empty()) {
        return;
    }
    Color4B color = drawColor(*this, displayedOpacity);
    if (darken) {
        // Only the colour channels shrink, 200 becoming 120; alpha is kept so that the button does
        // not turn more see-through.
        color = {static_cast<std::uint8_t>(color.r * darkenedShade),
                 static_cast<std::uint8_t>(color.g * darkenedShade),
                 static_cast<std::uint8_t>(color.b * darkenedShade), color.a};
    }
    drawContentBox(list, *this, world, picture, BlendMode::Alpha, color);
}

} // namespace engine
