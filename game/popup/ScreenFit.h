#pragma once

#include "engine/base/Geometry.h"

// How a 1920 × 1080 layout sits in the part of the design area the window shows. The layout scale
// (visible width ÷ 1920) fits the width; on a window wider than 16:9 it is 1 while the visible height
// is short, so there the height limits the scale and nothing is cut at the top or the bottom.
namespace screenFit {

float scale(float layoutScale, engine::Size visible);

// How far (in the layout's own points) a panel at the top of a layout scaled by `scale` and centred
// on the visible area moves down to stand at the top of it; negative moves it up, on a screen taller
// than the layout.
float topInset(float scale, engine::Size visible);

} // namespace screenFit
