#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class BlendMode { Alpha, Additive };

// One corner of a triangle, in the list's space (see DrawList::setViewTransform). Laid out like
// SDL's vertex, so the renderer hands batches to SDL as they are.
struct DrawVertex {
    Vec2 position;
    Color4B color;
    Vec2 uv; // texture coordinates in [0, 1], top-left origin as in the picture file
};

// Triangles sharing one picture and one blend mode. An empty `texture` draws plain colour.
struct DrawBatch {
    std::string texture; // asset path of a PNG, e.g. "Interface/background1.png"
    BlendMode blend = BlendMode::Alpha;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices; // three per triangle, into `vertices`
};

// A line of text the renderer rasterises; placed by `transform` from text space, where the text's
// box spans (0, 0) to its measured size with y up.
struct DrawText {
    std::string text; // UTF-8
    std::string font; // asset path of a TTF, e.g. "fonts/DejaVuSans.ttf"
    float fontSize = 24;
    Color4B color;
    AffineTransform transform;
};

// What one frame of the scene graph asks the renderer to draw, in painter's order. Nodes append to
// it while the tree is walked; the renderer only reads it. Clip rectangles nest (scroll views).
// Positions, clips and text placements are in world (design) space placed by the view transform:
// the identity by default; the renderer's design-to-pixel transform puts the list straight into the
// target's pixels, so nothing is transformed twice.
class DrawList {
public:
    // Kept by clear(): set it once per frame size.
    void setViewTransform(const AffineTransform& view) { view_ = view; }
    const AffineTransform& viewTransform() const { return view_; }

    struct Command {
        enum class Kind { Batch, Text, PushClip, PopClip } kind;
        int index; // into batches() or texts(); unused for PopClip
    };

    DrawBatch& batch(const std::string& texture, BlendMode blend);
    // Appends the rectangle `local` placed by `world` as two triangles, with texture coordinates `uv`
    // (a sub-rectangle of [0, 1]², top-left origin) and one colour for all four corners.
    void addQuad(const std::string& texture, BlendMode blend, const AffineTransform& world, const Rect& local,
                 const Rect& uv, Color4B color);
    void addText(DrawText text);
    void pushClip(const Rect& worldRect);
    void popClip();
    void clear();

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<DrawText>& texts() const { return texts_; }
    const std::vector<Rect>& clips() const { return clips_; }

private:
    struct SpareStorage {
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
    };

    AffineTransform view_;
    std::vector<Command> commands_;
    std::vector<DrawBatch> batches_;
    std::vector<DrawText> texts_;
    std::vector<Rect> clips_;
    std::vector<SpareStorage> spare_;
};

} // namespace engine
