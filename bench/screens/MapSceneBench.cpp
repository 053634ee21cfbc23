// A map frame while the player scrolls: the finger swipes across the map, lets go and the map glides,
// again and again. Reports the frame time's median and 99th percentile over 600 frames: the scene's
// frame (touches, scroll view, timers, actions) and its draw list, with the rasteriser (software
// target) on a 1280 × 720 window or, at width 0, without it (the game's own work).
#include "engine/base/AssetFiles.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/testing/SceneHarness.h"
#include "game/app/GameCore.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/screens/MapScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int warmUpFrames = 60;
constexpr int measuredFrames = 600;
constexpr int swipeFrames = 30; // then as many frames of gliding
constexpr float swipeStep = 40; // points per frame

// Frame `i` of the endless swipe: the finger goes down, sweeps left (or back right), lifts.
void swipe(int i) {
    engine::Stage& stage = engine::Stage::shared();
    const int phase = i % (2 * swipeFrames);
    const bool leftwards = (i / (2 * swipeFrames)) % 2 == 0;
    const float x = leftwards ? 1700 - swipeStep * static_cast<float>(phase)
                              : 220 + swipeStep * static_cast<float>(phase);
    if (phase == 0) {
        stage.dispatchTouch(engine::TouchPhase::Began, {x, 600});
    } else if (phase < swipeFrames) {
        stage.dispatchTouch(engine::TouchPhase::Moved, {x, 600});
    } else if (phase == swipeFrames) {
        stage.dispatchTouch(engine::TouchPhase::Ended, {x, 600});
    }
}

void MapScrollingFrames(benchmark::State& state) {
    static engine::MediaLibraries libraries(true);
    engine::SceneHarness harness;
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
    harness.settings().setBool("is_show_video_first_level", true);
    GameCore* core = GameCore::getInstance();
    core->layoutScale = 1;
    core->stash->energy = 5;
    harness.start(MapScene::create());
    const int width = static_cast<int>(state.range(0));
    std::unique_ptr<engine::OffscreenTarget> target;
    std::unique_ptr<engine::Renderer> renderer;
    if (width > 0) {
        target = std::make_unique<engine::OffscreenTarget>(width, width * 1080 / 1920);
        renderer = std::make_unique<engine::Renderer>(target->renderer(), engine::AssetFiles::shared());
    }
    engine::DrawList list;
    const auto frame = [&](int i) {
        swipe(i);
        engine::Stage::shared().runFrame(engine::SceneHarness::frameSeconds);
        list.clear();
        engine::Stage::shared().collectDrawList(list);
        if (renderer) {
            renderer->textures().waitForAsyncLoads();
            renderer->textures().finishAsyncLoads();
            renderer->clear({0, 0, 0, 255});
            renderer->draw(list);
        }
    };
    for (int i = 0; i < warmUpFrames; ++i) {
        frame(i);
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int i = 0; i < measuredFrames; ++i) {
            const auto begun = std::chrono::steady_clock::now();
            frame(warmUpFrames + i);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    std::size_t quads = 0;
    for (const engine::DrawBatch& batch : list.batches()) {
        quads += batch.indices.size() / 6;
    }
    state.counters["quads"] = static_cast<double>(quads); // in the last frame's draw list
}

} // namespace

BENCHMARK(MapScrollingFrames)->Arg(0)->Arg(1280)->Iterations(1)->Unit(benchmark::kMillisecond);
