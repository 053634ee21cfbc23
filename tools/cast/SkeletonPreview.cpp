#include "tools/cast/SkeletonPreview.h"

#include "engine/base/AssetFiles.h"
#include "engine/render/DesignViewport.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <limits>

namespace {

// The box around everything the list draws.
engine::Rect bounds(const engine::DrawList& list) {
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

} // namespace

SkeletonPreview::SkeletonPreview(const engine::AssetFiles& assets) : assets_(assets) {}

SkeletonPreview::~SkeletonPreview() = default;

const engine::SkeletonData* SkeletonPreview::data(const std::string& path) {
    const auto found = skeletons_.find(path);
    if (found != skeletons_.end()) {
        return found->second.get();
    }
    std::string error;
    auto atlas = engine::Atlas::load(assets_, path + ".atlas", error);
    engine::SkeletonJson json(atlas.get());
    auto data = atlas ? json.readFile(assets_, path + ".json") : nullptr;
    const engine::SkeletonData* read = data.get();
    atlases_[path] = std::move(atlas);
    skeletons_[path] = std::move(data);
    return read;
}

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
        node.update(entry->animation().duration() * at);
    }
    if (scale > 0) {
        node.setScale(scale);
        node.setPosition(cell.origin.x + cell.size.width / 2, cell.origin.y);
    } else {
        engine::DrawList measure;
        node.visit(measure, {}, 1);
        const engine::Rect box = bounds(measure);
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
    const engine::MediaLibraries libraries(true);
    engine::OffscreenTarget target(width, height);
    engine::Renderer renderer(target.renderer(), assets_);
    renderer.setViewport(engine::DesignViewport(engine::Size(width, height), width, height));
    renderer.clear({236, 232, 222, 255});
    renderer.draw(list);
    return engine::saveScreenshot(target.renderer(), file);
}
