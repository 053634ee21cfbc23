#include "game/media/SpineData.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonJson.h"
#include "game/core/AccessibilitySettings.h"

SpineData* SpineData::getInstance() {
    static SpineData instance;
    return &instance;
}

engine::SkeletonData* SpineData::createSkeletonData(const std::string& path, float scale) {
    const engine::AssetFiles& files = engine::AssetFiles::shared();
    std::string error;
    std::unique_ptr<engine::Atlas> atlas = engine::Atlas::load(files, path + ".atlas", error);
    if (!atlas) {
        engine::Log::error("skeleton " + error);
        return nullptr;
    }
    engine::SkeletonJson json(atlas.get());
    json.setScale(scale);
    std::unique_ptr<engine::SkeletonData> data = json.readFile(files, path + ".json");
    atlases.push_back(std::move(atlas));
    if (!data) {
        return nullptr;
    }
    engine::SkeletonData* read = data.get();
    // try_emplace leaves `data` untouched when the path is already cached.
    if (!skeletons.try_emplace(path, std::move(data)).second) {
        uncached.push_back(std::move(data));
    }
    return read;
}

std::unique_ptr<engine::SkeletonAnimation> SpineData::createSkeletonAnimation(const std::string& path,
                                                                              float scale) {
    const auto cached = skeletons.find(path);
    const engine::SkeletonData* data =
        cached != skeletons.end() ? cached->second.get() : createSkeletonData(path, scale);
    if (!data) {
        uncached.push_back(std::make_unique<engine::SkeletonData>(path, scale));
        data = uncached.back().get();
    }
    auto animation = std::make_unique<engine::SkeletonAnimation>(*data);
    animation->skeleton().setSteadyColours(AccessibilitySettings::reducedFlashing());
    return animation;
}

void SpineData::cleanupCache() {
    skeletons.clear();
    uncached.clear();
    atlases.clear();
}
