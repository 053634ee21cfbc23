#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A picture, by asset path ("Interface/background1.png"). Its content size is the picture's pixel size;
// a missing picture has size 0 × 0 and draws nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string picture);

    // Shows another picture and takes its size.
    void setPicture(std::string picture);
    const std::string& picture() const { return picture_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode blendMode() const { return blend_; }

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    std::string picture_;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
