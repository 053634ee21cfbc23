/*
 * Collects posed skeletons into a draw list and renders such a list to a PNG file. Adding a figure
 * first looks its skeleton up in a cache keyed by path, then poses a short-lived animation node
 * over the cached data, places it in its cell and lets it append its drawing to the caller's list.
 * Saving is independent of that cache: it takes a finished list, moves it once per tile, reads the
 * rendered pixels back and assembles them into one surface. Several figures can therefore be added
 * to one list before it is saved.
 */
#include "tools/cast/SkeletonPreview.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/DesignResolution.h"
#include "engine/scene/DrawList.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <SDL_image.h>
#include <algorithm>
#include <limits>

namespace {

// The box around everything the list draws.
engine::Rect bounds(const engine::DrawList& list) {
    // The box starts inside out, with the minimum above the maximum, so the first vertex sets all
    // four edges. If there are no vertices it stays that way, and the test at the end returns a
    // default rectangle. Only batch vertices count; text is not measured.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const engine::DrawBatch& batch : list.batches()) {
        for (const engine::DrawVertex& v : batch.vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
    }
    return x0 > x1 ? engine::Rect() : engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// The same drawing moved by (dx, dy).
engine::DrawList shifted(const engine::DrawList& list, float dx, float dy) {
    engine::DrawList out;
    // Walking the commands instead of the batches keeps the order in which batches and texts
    // follow each other, and so what covers what.
    for (const engine::DrawList::Command& command : list.commands()) {
        if (command.kind == engine::DrawList::Command::Kind::Batch) {
            const engine::DrawBatch& from = list.batches()[command.index];
            engine::DrawBatch& to = out.batch(from.texture, from.blend);
            // The batch handed back may already hold vertices from an earlier command, so the
            // copied indices are moved past them. With 4 vertices present, index 0 becomes 4; in
            // an empty batch the indices stay as they are.
            const int first = static_cast<int>(to.vertices.size());
            for (engine::DrawVertex v : from.vertices) {
                v.position = v.position + engine::Vec2(dx, dy);
                to.vertices.push_back(v);
            }
            for (int index : from.indices) {
                to.indices.push_back(first + index);
            }
        } else if (command.kind == engine::DrawList::Command::Kind::Text) {
            engine::DrawText text = list.texts()[command.index];
            text.transform.tx += dx;
            text.transform.ty += dy;
            out.addText(text);
        }
    }
    return out;
}

} // namespace

// The assets are held by reference, so they must outlive the preview.
SkeletonPreview::SkeletonPreview(const engine::AssetFiles& assets) : assets_(assets) {}

// Defaulted here and not in the header, because the maps own atlases and skeleton data through
// unique_ptr, and deleting those needs the complete types that only this file includes.
SkeletonPreview::~SkeletonPreview() = default;

// Returns the skeleton for a path, reading it on first use. A failed read is cached too, as null,
// so asking again returns null without touching the files. The map keeps ownership, and the
// pointer stays good as long as the preview lives.
const engine::SkeletonData* SkeletonPreview::data(const std::string& path) {
    const auto found = skeletons_.find(path);
    if (found != skeletons_.end()) {
        return found->second.get();
    }
    std::string error;
    auto atlas = engine::Atlas::load(assets_, path + ".atlas", error);
    engine::SkeletonJson json(atlas.get());
    auto data = atlas ? json.readFile(assets_, path + ".json") : nullptr;
    // Taken before the move below, which leaves the local pointer empty.
    const engine::SkeletonData* read = data.get();
    // The atlas is kept beside the data that was read through it. Members are destroyed in reverse
    // order of declaration, so the skeletons go before their atlases.
    atlases_[path] = std::move(atlas);
    skeletons_[path] = std::move(data);
    return read;
}

// Both failure returns come before anything is written to the list, so a caller can go on using it
// after a false result. The node is local to the call, so poses of the same skeleton do not affect
// each other.
bool SkeletonPreview::add(engine::DrawList& list, const std::string& path, const std::string& animation,
                          float at, const engine::Rect& cell, float scale) {
    const engine::SkeletonData* skeleton = data(path);
    if (!skeleton) {
        return false;
    }
    engine::SkeletonAnimation node(*skeleton);
    if (!animation.empty()) {
        engine::TrackEntry* entry = node.setAnimation(0, animation, false);
        if (!entry) {
            return false;
        }
        // Turns the fraction into time: 0.3 of a 2 second animation advances the node by 0.6
        // seconds.
        node.update(entry->animation().duration() * at);
    }
    if (scale > 0) {
        node.setScale(scale);
        node.setPosition(cell.origin.x + cell.size.width / 2, cell.origin.y);
    } else {
        // The pose is drawn into a scratch list first, before scale and position are set, to learn
        // its extent. The skeleton's origin need not be the middle of that box, so the position
        // below corrects for the offset.
        engine::DrawList measure;
        node.visit(measure, {}, 1);
        const engine::Rect box = bounds(measure);
        // The tighter direction decides, and 0.9 leaves a margin. A 100 by 320 box with origin
        // (-40, 0) in a 640 by 640 cell at (0, 0) gives min(6.4, 2) * 0.9 = 1.8, and the node goes
        // to (302, 32), so the figure spans 32 to 608 vertically. Taking at least 1 for each side
        // avoids dividing by zero when nothing was drawn.
        const float fit = 0.9f * std::min(cell.size.width / std::max(box.size.width, 1.0f),
                                          cell.size.height / std::max(box.size.height, 1.0f));
        node.setScale(fit);
        node.setPosition(cell.origin.x + cell.size.width / 2 - (box.origin.x + box.size.width / 2) * fit,
                         cell.origin.y + cell.size.height / 2 - (box.origin.y + box.size.height / 2) * fit);
    }
    node.visit(list, {}, 1);
    return true;
}

bool SkeletonPreview::save(const engine::DrawList& list, int width, int height,
                           const std::string& file) const {
    // The renderer draws the 1920 x 1080 design area; a picture of any size is drawn in tiles of it,
    // one design point to a pixel, and put together.
    const engine::Size tile = engine::DesignResolution::designSize;
    const int tileWidth = static_cast<int>(tile.width), tileHeight = static_cast<int>(tile.height);
    // Declared before the target, the renderer and the surfaces, so it is destroyed after all of
    // them.
    const engine::MediaLibraries libraries(true);
    engine::OffscreenTarget target(tileWidth, tileHeight);
    engine::Renderer renderer(target.renderer(), assets_);
    engine::DesignResolution resolution;
    resolution.setFrameSize(tile);
    renderer.setResolution(resolution);
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    engine::SurfacePtr pixels(
        SDL_CreateRGBSurfaceWithFormat(0, tileWidth, tileHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture || !pixels) {
        engine::Log::error(std::string("skeleton preview: ") + SDL_GetError());
        return false;
    }
    // Without this the blit would blend by alpha; the tile's pixels are to replace those of the
    // picture as they are.
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    for (int top = 0; top < height; top += tileHeight) {
        for (int left = 0; left < width; left += tileWidth) {
            // Picture rows run down from the top; design y runs up from the bottom.
            const float bottom = static_cast<float>(height - top - tileHeight);
            renderer.clear({236, 232, 222, 255});
            renderer.draw(shifted(list, static_cast<float>(-left), -bottom));
            if (SDL_RenderReadPixels(&target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                     pixels->pitch) != 0) {
                engine::Log::error(std::string("skeleton preview: ") + SDL_GetError());
                return false;
            }
            // Made anew for each tile because SDL writes the clipped rectangle back into it.
            SDL_Rect place{left, top, tileWidth, tileHeight};
            SDL_BlitSurface(pixels.get(), nullptr, picture.get(), &place);
        }
    }
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        engine::Log::error("skeleton preview: cannot write " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}
