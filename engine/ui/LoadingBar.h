#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A bar filled to a percentage: the left (or right) part of its picture, stretched to the content
// size. Without a picture it fills with its plain colour.
class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };

    explicit LoadingBar(std::string picture = "");

    void setPicture(std::string picture);
    const std::string& picture() const { return picture_; }
    // Clamped to [0, 100].
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    std::string picture_;
    float percent_ = 100;
    Direction direction_ = Direction::LeftToRight;
};

} // namespace engine
