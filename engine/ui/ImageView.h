#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A picture as a layout control: like a sprite, but it can take touches and its picture stretches to
// a content size set after the picture.
class ImageView : public Widget {
public:
    explicit ImageView(std::string picture = "");

    // Shows another picture and takes its size.
    void setPicture(std::string picture);
    const std::string& picture() const { return picture_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    std::string picture_;
};

} // namespace engine
