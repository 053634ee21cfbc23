/*
 * Takes the measured size of the picture as the content size and stretches the picture over
 * whatever the content size is when drawn, so a size must be set after the picture to last.
 */
#include "engine/ui/ImageView.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/scene/PictureSize.h"

namespace engine {

ImageView::ImageView(std::string picture) {
    setPicture(std::move(picture));
}

void ImageView::setPicture(std::string picture) {
    picture_ = std::move(picture);
    setContentSize(PictureSize::of(picture_));
}

void ImageView::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (!picture_.empty()) {
        drawContentBox(list, *this, world, picture_, BlendMode::Alpha, drawColor(*this, displayedOpacity));
    }
}

} // namespace engine
