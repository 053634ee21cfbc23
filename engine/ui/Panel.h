#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A plain container control: optionally filled with its colour or a picture stretched to its size,
// optionally clipping its children. Takes touches only when asked (a click callback, or
// setTouchEnabled), e.g. the area around a popup that closes it.
class Panel : public Widget {
public:
    Panel() = default;

    void setBackgroundPicture(std::string picture) { background_ = std::move(picture); }
    const std::string& backgroundPicture() const { return background_; }
    void setBackgroundFilled(bool filled) { filled_ = filled; }
    bool isBackgroundFilled() const { return filled_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    std::string background_;
    bool filled_ = false;
};

} // namespace engine
