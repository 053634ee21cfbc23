#pragma once

#include "engine/scene/Node.h"

namespace engine {

class FocusNavigator;

// The frame drawn around the focused control: a child of it, so that it moves, scales, fades and
// goes with it. A touch anywhere hides it (the player went back to the finger).
class FocusRing : public Node {
public:
    explicit FocusRing(FocusNavigator& navigator);
    ~FocusRing() override;

    static constexpr float margin = 8;
    static constexpr float thickness = 5;
    static constexpr Color4B colour{255, 214, 64, 255};

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    FocusNavigator& navigator_;
};

} // namespace engine
