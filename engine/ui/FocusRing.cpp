#include "engine/ui/FocusRing.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {
namespace {

constexpr Color4B edgeColour{40, 24, 0, 255};

} // namespace

FocusRing::FocusRing(FocusNavigator& navigator) : navigator_(navigator) {
    setName("focusRing");
    TouchListener hideOnTouch;
    hideOnTouch.onBegan = [this](const Touch&) {
        navigator_.clearFocus();
        return false; // the touch goes on to whatever it was meant for
    };
    addTouchListener(std::move(hideOnTouch));
}

FocusRing::~FocusRing() {
    if (navigator_.ring_ == this) {
        navigator_.ring_ = nullptr;
    }
}

void FocusRing::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (!navigator_.isInActiveScope(*this)) {
        return; // a popup came up over its control: the ring waits behind it, unseen
    }
    const Size size = contentSize();
    const auto alpha = [displayedOpacity](Color4B colour) {
        colour.a = static_cast<std::uint8_t>(static_cast<float>(colour.a) * displayedOpacity);
        return colour;
    };
    const Rect outer{-margin - 2, -margin - 2, size.width + 2 * (margin + 2), size.height + 2 * (margin + 2)};
    drawFrame(list, world, outer, thickness + 4, alpha(edgeColour));
    const Rect inner{-margin, -margin, size.width + 2 * margin, size.height + 2 * margin};
    drawFrame(list, world, inner, thickness, alpha(colour));
}

} // namespace engine
