#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The cache of skeletons: each path ("Interface/Enemies/enemy-3/skeleton") is read once, and every
// animation node made for it shares that data. The battle scenes fill it when they start and empty
// it when they close.
class SpineData {
public:
    static SpineData* getInstance();

    // Reads path + ".atlas" and path + ".json" at `scale`. The first data read for a path is the one
    // the cache keeps; data read again for a cached path is kept aside until cleanupCache. Nothing
    // (the reader logs why, naming the file) when a file is missing or malformed.
    engine::SkeletonData* createSkeletonData(const std::string& path, float scale);
    // Reads each (path, scale) of `skeletons` as createSkeletonData would, the files parsed on a few
    // threads at once (a battle reads some twenty before its first frame); the cache ends as the
    // calls one after the other in this order would leave it.
    void createSkeletonData(const std::vector<std::pair<std::string, float>>& skeletons);
    // A node on the cached data (whose scale then wins over `scale`), reading the data first when
    // the path is not cached. The node does not own the data: it must not be used after
    // cleanupCache. A skeleton that cannot be read gives a node that draws nothing and has no
    // animations, so the scene goes on. Under the player's reduced flashing its colours stay steady.
    std::unique_ptr<engine::SkeletonAnimation> createSkeletonAnimation(const std::string& path, float scale);
    // Frees every skeleton read so far.
    void cleanupCache();

    std::unordered_map<std::string, std::unique_ptr<engine::SkeletonData>> skeletons{10};
    std::vector<std::unique_ptr<engine::Atlas>> atlases;

private:
    struct Read {
        std::unique_ptr<engine::Atlas> atlas; // empty when the atlas could not be read
        std::unique_ptr<engine::SkeletonData> data;
    };
    // The files of one skeleton, touching no member: safe on any thread.
    static Read read(const std::string& path, float scale);
    engine::SkeletonData* store(const std::string& path, Read read);

    // Data read again for a path that was already cached, and the empty stand-ins of skeletons that
    // could not be read; both live until cleanupCache like the cached data.
    std::vector<std::unique_ptr<engine::SkeletonData>> uncached;
};
