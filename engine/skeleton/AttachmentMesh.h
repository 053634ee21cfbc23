#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// What one slot attachment draws: triangles in the space of the slot's bone, built once when the
// skeleton is read. An empty `texture` is plain colour.
struct AttachmentMesh {
    std::string texture; // asset path of the atlas page, e.g. "Interface/Weapons/Boom/skeleton.png"
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs; // one per position; unused without a texture
    std::vector<Color4B> colors;
    std::vector<int> indices; // three per triangle
};

// Builders of the vector shapes: a filled outline polygon or ellipse with an optional border drawn
// over its edge, and the textured rectangle of an atlas region.
namespace shapes {

// `points` in order around the shape, either winding; may be concave, must not cross itself.
void addPolygon(AttachmentMesh& mesh, const std::vector<Vec2>& points, Color4B fill, Color4B outline,
                float outlineWidth);
void addEllipse(AttachmentMesh& mesh, Vec2 centre, Vec2 radii, float angleDegrees, Color4B fill,
                Color4B outline, float outlineWidth);
// `uv` is the region's rectangle on its page in [0, 1], top-left origin.
void addRegion(AttachmentMesh& mesh, Vec2 centre, Size size, float angleDegrees, const Rect& uv);

} // namespace shapes
} // namespace engine
