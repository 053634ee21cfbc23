/*
 * Turns outline points, ellipse measures or a region's rectangle into triangles appended to an
 * AttachmentMesh. An ellipse becomes a polygon, and a polygon is filled first and stroked second,
 * so the border's triangles come after the fill's and cover its edge. Positions, uvs and colors
 * must grow together, one entry each per vertex. Indices count from the start of the mesh, so a
 * shape can be added after others.
 */
#include "engine/skeleton/AttachmentMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

constexpr float pi = 3.14159265358979f;

// Shoelace formula, positive for a counter-clockwise outline with y up: (0,0), (1,0), (1,1) gives
// 0.5.
float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds for a counter-clockwise triangle only. Points on an edge count as inside, so a corner that
// merely touches a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Returns the new vertex's index in the mesh. The blank uv keeps the arrays the same length.
int addVertex(AttachmentMesh& mesh, Vec2 position, Color4B color) {
    mesh.positions.push_back(position);
    mesh.uvs.push_back({});
    mesh.colors.push_back(color);
    return static_cast<int>(mesh.positions.size()) - 1;
}

// Ear clipping over a counter-clockwise outline; a degenerate rest is dropped.
void fill(AttachmentMesh& mesh, std::vector<Vec2> points, Color4B color) {
    if (points.size() < 3 || color.a == 0) {
        return;
    }
    // The ear test below takes a left turn as convex, so a clockwise outline is turned round
    // first.
    if (signedArea(points) < 0) {
        std::vector<Vec2> reversed(points.rbegin(), points.rend());
        points.swap(reversed);
    }
    std::vector<int> remaining;
    for (const Vec2& p : points) {
        remaining.push_back(addVertex(mesh, p, color));
    }
    // The outline's vertices were added in one run, so a mesh index minus `base` finds its point
    // even after corners have been removed.
    const int base = remaining.front();
    std::size_t guard = remaining.size() * remaining.size();
    while (remaining.size() > 3 && guard-- > 0) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const Vec2 a = points[ia - base], b = points[ib - base], c = points[ic - base];
            // Zero means three points in a line; clipping there would only give a triangle without
            // area.
            if (cross(a, b, c) <= 0) {
                continue; // reflex corner, not an ear
            }
            bool empty = true;
            for (int other : remaining) {
                if (other != ia && other != ib && other != ic &&
                    insideTriangle(points[other - base], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                // Dropping the middle corner joins its neighbours into a smaller outline. The flag
                // then ends the scan, as `n` and `i` no longer fit the shortened list.
                mesh.indices.insert(mesh.indices.end(), {ia, ib, ic});
                remaining.erase(remaining.begin() + static_cast<long>(i));
                clipped = true;
            }
        }
        if (!clipped) {
            break;
        }
    }
    if (remaining.size() == 3) {
        mesh.indices.insert(mesh.indices.end(), {remaining[0], remaining[1], remaining[2]});
    }
}

// A band of `width` centred on the closed outline, with mitred corners (limited so that sharp
// corners do not spike).
void stroke(AttachmentMesh& mesh, const std::vector<Vec2>& points, Color4B color, float width) {
    const std::size_t n = points.size();
    if (n < 2 || width <= 0 || color.a == 0) {
        return;
    }
    const float half = width * 0.5f;
    const int first = static_cast<int>(mesh.positions.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = points[(i + n - 1) % n], p = points[i], next = points[(i + 1) % n];
        // Unit normal to the left of the edge. Two equal points give a zero vector, which adds
        // nothing to the mitre.
        auto normal = [](Vec2 from, Vec2 to) {
            const Vec2 d = to - from;
            const float length = d.length();
            return length > 0 ? Vec2(-d.y / length, d.x / length) : Vec2();
        };
        const Vec2 n1 = normal(prev, p), n2 = normal(p, next);
        Vec2 miter = n1 + n2;
        const float length = miter.length();
        // Normals that cancel out, where the outline doubles back on itself, leave no direction
        // between them, so the first edge's normal is used.
        miter = length > 0 ? miter * (1 / length) : n1;
        const float cosine = miter.x * n1.x + miter.y * n1.y;
        // Dividing by the cosine keeps the band's full width along both edges: a right angle has
        // cosine 0.707, so width 2 reaches 1.41. The floor of 0.5 limits the reach to `width`.
        const float reach = half / std::max(cosine, 0.5f);
        addVertex(mesh, p + miter * reach, color);
        addVertex(mesh, p - miter * reach, color);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Point i owns the vertices first + 2i and the one after it, left and right of the
        // outline. The modulo joins the last pair to the first and closes the band.
        const int a = first + static_cast<int>(2 * i), b = first + static_cast<int>(2 * ((i + 1) % n));
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

} // namespace

void addPolygon(AttachmentMesh& mesh, const std::vector<Vec2>& points, Color4B fillColor, Color4B outline,
                float outlineWidth) {
    fill(mesh, points, fillColor);
    stroke(mesh, points, outline, outlineWidth);
}

// The segment count is half the larger radius: 40 gives 20 segments, 20 or less gives 10, and 96
// or more gives 48.
void addEllipse(AttachmentMesh& mesh, Vec2 centre, Vec2 radii, float angleDegrees, Color4B fillColor,
                Color4B outline, float outlineWidth) {
    // Enough segments that the edge stays smooth at the size the cast is drawn.
    // Clamped before the cast: an enormous radius must not overflow the count.
    const int segments = static_cast<int>(std::clamp(std::max(radii.x, radii.y) * 0.5f, 10.0f, 48.0f));
    const float angle = angleDegrees * pi / 180;
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
        const float x = radii.x * std::cos(t), y = radii.y * std::sin(t);
        // The point is turned about the ellipse's own centre before being moved there.
        points.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
    }
    addPolygon(mesh, points, fillColor, outline, outlineWidth);
}

void addRegion(AttachmentMesh& mesh, Vec2 centre, Size size, float angleDegrees, const Rect& uv) {
    const float angle = angleDegrees * pi / 180;
    const float c = std::cos(angle), s = std::sin(angle);
    const float hw = size.width * 0.5f, hh = size.height * 0.5f;
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    // Picture rows run top to bottom while y runs up: the bottom corners take the larger v.
    const Vec2 uvs[4] = {
        {uv.minX(), uv.maxY()}, {uv.maxX(), uv.maxY()}, {uv.maxX(), uv.minY()}, {uv.minX(), uv.minY()}};
    const int first = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[i];
        mesh.positions.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
        mesh.uvs.push_back(uvs[i]);
        mesh.colors.push_back({});
    }
    // Two triangles sharing the diagonal from the bottom left to the top right corner.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace engine::shapes
