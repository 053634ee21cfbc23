/*
 * Both functions compare the visible height with the design height: one caps the scale by it, the
 * other halves the centred layout's overflow.
 */
#include "game/popup/ScreenFit.h"

#include "engine/scene/DesignResolution.h"

#include <algorithm>

namespace screenFit {

float scale(float layoutScale, engine::Size visible) {
    return std::min(layoutScale, visible.height / engine::DesignResolution::designSize.height);
}

float topInset(float scale, engine::Size visible) {
    // With 864 visible at scale 1, (1080 - 864) * 0.5 moves the panel down 108.
    return (engine::DesignResolution::designSize.height - visible.height / scale) * 0.5f;
}

} // namespace screenFit
