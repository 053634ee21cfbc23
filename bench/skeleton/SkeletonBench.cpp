/*
 * Times sixty animated skeletons, first with updates alone and then with updates plus filling a
 * draw list, so the difference between the two is the cost of the drawing part. Both build a
 * `Battle` before the timed loop, which keeps file reading out of the result. The atlas and
 * skeleton data are loaded once per kind, and the twelve nodes of a kind are built from the same
 * data.
 */
#include "engine/base/AssetFiles.h"
#include "engine/scene/DrawList.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// A heavy battle: sixty enemies of five kinds, each walking on track 0 and firing on track 1.
struct Battle {
    Battle() {
        const AssetFiles files(OSTREVAN_ASSET_DIR);
        // The kinds do not share animation names, so each row pairs a folder with its own two
        // names.
        const struct {
            const char* kind;
            const char* walk;
            const char* attack;
        } kinds[] = {{"enemy-1", "walk", "shoot"},
                     {"enemy-4", "walk", "walk_shoot"},
                     {"enemy-7", "walk", "shot"},
                     {"enemy-12", "walk", "shoot"},
                     {"boss-1", "steps_ROBOT", "steps_fire_ROBOT"}};
        for (const auto& kind : kinds) {
            const std::string path = std::string("Interface/Enemies/") + kind.kind + "/skeleton";
            std::string error;
            atlases.push_back(Atlas::load(files, path + ".atlas", error));
            SkeletonJson json(atlases.back().get());
            json.setScale(0.3f);
            data.push_back(json.readFile(files, path + ".json"));
        }
        for (int i = 0; i < 60; ++i) {
            // `data` was filled in the order of `kinds`, so both indices pick the same kind: node
            // 7 gets entry 2, "enemy-7", from each.
            const auto& kind = kinds[i % std::size(kinds)];
            auto node = std::make_unique<SkeletonAnimation>(*data[i % data.size()]);
            node->setPosition(30.0f * i, 100);
            node->setAnimation(0, kind.walk, true);
            node->setAnimation(1, kind.attack, true);
            node->update(0.013f * i); // spread the phases
            nodes.push_back(std::move(node));
        }
    }

    // Destroyed from the bottom up: nodes first, then the data they were built from, then the
    // atlases whose raw pointers went to the readers. Keep this order.
    std::vector<std::unique_ptr<Atlas>> atlases;
    std::vector<std::unique_ptr<SkeletonData>> data;
    std::vector<std::unique_ptr<SkeletonAnimation>> nodes;
};

void SixtySkeletonsTwoTracksUpdate(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        for (auto& node : battle.nodes) {
            node->update(1 / 60.0f);
        }
    }
}
BENCHMARK(SixtySkeletonsTwoTracksUpdate)->Unit(benchmark::kMicrosecond);

void SixtySkeletonsTwoTracksUpdateAndDraw(benchmark::State& state) {
    Battle battle;
    DrawList list;
    std::size_t triangles = 0;
    for (auto _ : state) {
        list.clear();
        for (auto& node : battle.nodes) {
            node->update(1 / 60.0f);
            node->visit(list, {}, 1);
        }
        // Reset each round, so the counter reports one frame's triangles, at three indices each,
        // and not a sum over the run.
        triangles = 0;
        for (const DrawBatch& batch : list.batches()) {
            triangles += batch.indices.size() / 3;
        }
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(SixtySkeletonsTwoTracksUpdateAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
