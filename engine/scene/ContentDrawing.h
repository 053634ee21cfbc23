#pragma once

#include "engine/scene/DrawList.h"

#include <string>

namespace engine {

class Node;

// The colour a node's content is drawn in: its displayed colour at `displayedOpacity` (0 to 1).
Color4B drawColor(const Node& node, float displayedOpacity);

// Fills the node's content box with `picture` (an empty picture: plain colour), tinted `color`.
// Nothing is drawn for an empty box.
void drawContentBox(DrawList& list, const Node& node, const AffineTransform& world,
                    const std::string& picture, BlendMode blend, Color4B color);

// A plain-colour frame `width` thick just inside `outer` (content space, placed by `world`).
void drawFrame(DrawList& list, const AffineTransform& world, const Rect& outer, float width, Color4B color);

} // namespace engine
