#pragma once

#include "engine/base/AssetFiles.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <memory>
#include <string>

// The fixture skeleton "Figure": a body bone with an arm, a square, an ellipse and an atlas badge,
// and the clips "swing", "hop", "grow" and "fade".
struct Figure {
    explicit Figure(float scale = 1) {
        const engine::AssetFiles files(OSTREVAN_TEST_FIXTURES);
        std::string error;
        atlas = engine::Atlas::load(files, "Figure/skeleton.atlas", error);
        engine::SkeletonJson json(atlas.get());
        json.setScale(scale);
        data = json.readFile(files, "Figure/skeleton.json");
    }

    std::unique_ptr<engine::Atlas> atlas;
    std::unique_ptr<engine::SkeletonData> data;
};
