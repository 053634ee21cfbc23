/*
 * Reading is split in two: `read` parses a skeleton's files without touching the cache, and
 * `store` files the result into the containers on the calling thread. Both `createSkeletonData`
 * overloads go through this pair, and `createSkeletonAnimation` does so on a cache miss. Callers
 * get raw pointers, while ownership stays here until `cleanupCache`.
 */
#include "game/media/SpineData.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/base/Threads.h"
#include "engine/skeleton/SkeletonJson.h"
#include "game/core/AccessibilitySettings.h"

#include <algorithm>
#include <atomic>
#include <thread>

SpineData* SpineData::getInstance() {
    static SpineData instance;
    return &instance;
}

SpineData::Read SpineData::read(const std::string& path, float scale) {
    const engine::AssetFiles& files = engine::AssetFiles::shared();
    std::string error;
    Read read;
    read.atlas = engine::Atlas::load(files, path + ".atlas", error);
    if (!read.atlas) {
        engine::Log::error("skeleton " + error);
        return read;
    }
    // The reader takes a raw pointer to the atlas, so the atlas has to be loaded first.
    engine::SkeletonJson json(read.atlas.get());
    json.setScale(scale);
    read.data = json.readFile(files, path + ".json");
    return read;
}

engine::SkeletonData* SpineData::store(const std::string& path, Read read) {
    if (!read.atlas) {
        return nullptr;
    }
    // The atlas is kept even when the data failed or repeats a cached path.
    atlases.push_back(std::move(read.atlas));
    if (!read.data) {
        return nullptr;
    }
    // Taken before the moves below empty `read.data`; the object itself stays at the same address.
    engine::SkeletonData* kept = read.data.get();
    // try_emplace leaves the data untouched when the path is already cached.
    if (!skeletons.try_emplace(path, std::move(read.data)).second) {
        uncached.push_back(std::move(read.data));
    }
    return kept;
}

engine::SkeletonData* SpineData::createSkeletonData(const std::string& path, float scale) {
    return store(path, read(path, scale));
}

void SpineData::createSkeletonData(const std::vector<std::pair<std::string, float>>& list) {
    std::vector<Read> reads(list.size());
    std::atomic<std::size_t> next{0};
    const auto readSome = [&] {
        // `next++` gives each index to one thread, so every slot of `reads` has a single writer
        // and needs no lock.
        for (std::size_t i; (i = next++) < list.size();) {
            reads[i] = read(list[i].first, list[i].second);
        }
    };
    // The calling thread reads too; each helper takes files until none are left.
    const std::size_t helpers =
        engine::threadsAvailable
            ? std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 2u) - 1, 3)
            : 0;
    std::vector<std::thread> threads;
    // With 8 hardware threads min(7, 3) gives 3 helpers; an unknown count (0) gives 1. A list of
    // one file starts none.
    for (std::size_t i = 0; i < helpers && i + 1 < list.size(); ++i) {
        threads.emplace_back(readSome);
    }
    readSome();
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Storing in list order after the joins makes the first readable entry of a repeated path the
    // cached one, whichever thread finished first.
    for (std::size_t i = 0; i < list.size(); ++i) {
        store(list[i].first, std::move(reads[i]));
    }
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
