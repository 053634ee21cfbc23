/*
 * Records drawing as a list of commands in draw order, each batch, text or clip command holding an
 * index into the array of its kind. Neighbouring quads with the same picture and blend mode are
 * merged into one batch; a command of another kind between them starts a new one, so merging never
 * changes what covers what. clear() empties the list but recycles the vertex and index storage
 * through spare_.
 */
#include "engine/scene/DrawList.h"

namespace engine {

// Use the returned reference before asking for another batch, since adding one may move the
// batches in memory.
DrawBatch& DrawList::batch(const std::string& texture, BlendMode blend) {
    // Consecutive draws of the same picture share one batch, so the renderer sends them together.
    if (!commands_.empty() && commands_.back().kind == Command::Kind::Batch) {
        DrawBatch& last = batches_[commands_.back().index];
        if (last.texture == texture && last.blend == blend) {
            return last;
        }
    }
    // The size before the push is the index the new batch will have.
    commands_.push_back({Command::Kind::Batch, static_cast<int>(batches_.size())});
    DrawBatch fresh{texture, blend, {}, {}};
    if (!spare_.empty()) {
        fresh.vertices = std::move(spare_.back().vertices);
        fresh.indices = std::move(spare_.back().indices);
        spare_.pop_back();
    }
    batches_.push_back(std::move(fresh));
    return batches_.back();
}

void DrawList::addQuad(const std::string& texture, BlendMode blend, const AffineTransform& world,
                       const Rect& local, const Rect& uv, Color4B color) {
    DrawBatch& target = batch(texture, blend);
    // Indices count from the start of the batch. Its second quad has first = 4 and adds 4, 5, 6
    // and 4, 6, 7: two triangles sharing the diagonal from bottom left to top right.
    const int first = static_cast<int>(target.vertices.size());
    // Bottom-left, bottom-right, top-right, top-left; picture rows run downwards, so v flips.
    target.vertices.push_back({world.apply({local.minX(), local.minY()}), color, {uv.minX(), uv.maxY()}});
    target.vertices.push_back({world.apply({local.maxX(), local.minY()}), color, {uv.maxX(), uv.maxY()}});
    target.vertices.push_back({world.apply({local.maxX(), local.maxY()}), color, {uv.maxX(), uv.minY()}});
    target.vertices.push_back({world.apply({local.minX(), local.maxY()}), color, {uv.minX(), uv.minY()}});
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        target.indices.push_back(first + corner);
    }
}

void DrawList::addText(DrawText text) {
    commands_.push_back({Command::Kind::Text, static_cast<int>(texts_.size())});
    texts_.push_back(std::move(text));
}

void DrawList::pushClip(const Rect& worldRect) {
    // The rectangle is recorded as given, without intersecting it with clips pushed earlier.
    commands_.push_back({Command::Kind::PushClip, static_cast<int>(clips_.size())});
    clips_.push_back(worldRect);
}

void DrawList::popClip() {
    // Popping needs no rectangle, so the index is -1 and must not be used for a lookup.
    commands_.push_back({Command::Kind::PopClip, -1});
}

void DrawList::clear() {
    commands_.clear();
    // Keep the batches' storage for the next frame: a frame's draw list is rebuilt every frame.
    for (DrawBatch& used : batches_) {
        used.vertices.clear();
        used.indices.clear();
        // Cleared vectors keep their capacity and moving them hands it on, so batch() can refill
        // them without allocating until they outgrow it.
        spare_.push_back({std::move(used.vertices), std::move(used.indices)});
    }
    batches_.clear();
    texts_.clear();
    clips_.clear();
}

} // namespace engine
