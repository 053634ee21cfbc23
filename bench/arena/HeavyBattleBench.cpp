// A heavy battle drawn headless on the offscreen (software) target: fifty enemies of every kind with
// a boss, four heroes firing at once and the quaking super attack. Reports the frame time's median
// and 99th percentile over 600 frames (model, actions, skeletons, draw list and rasterising) and the
// process's peak resident memory. Set ARENA_BENCH_SHOT to a PNG path for a picture of the last frame
// on the large target.
#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Random.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/testing/SceneHarness.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/PopupBattleDialogs.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/services/notification/LocalNotification.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int enemyCount = 49; // and the boss
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 600;

levelInfoStuct heavyLevel() {
    levelInfoStuct level;
    level.name = "level_bench";
    level.number = 30;
    level.characters = {1, 2, 3, 4};
    level.waves = {{1}};
    level.available = true;
    return level;
}

void fillTheField(Level& level) {
    for (int i = 0; i < enemyCount; ++i) {
        level.initEnemies("enemy-" + std::to_string(i % 12 + 1));
    }
    level.initEnemies("boss-1");
}

void HeavyBattleFrames(benchmark::State& state) {
    static engine::MediaLibraries libraries(true);
    engine::SceneHarness harness;
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
    engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
    engine::Random::shared().seed(3);
    GameCore* core = GameCore::getInstance();
    core->layoutScale = 1;
    core->stash->setSuperattackItem("character-2", 3);
    core->levelManager->initLevel(heavyLevel(), false);
    GameScene* scene = harness.start(std::make_unique<GameScene>(std::make_unique<PopupBattleDialogs>()));
    engine::OffscreenTarget target(static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(0)) * 1080 / 1920);
    engine::Renderer renderer(target.renderer(), engine::AssetFiles::shared());
    engine::DrawList list;
    const auto frame = [&] {
        renderer.textures().waitForAsyncLoads();
        renderer.textures().finishAsyncLoads();
        engine::Stage::shared().runFrame(engine::SceneHarness::frameSeconds);
        list.clear();
        engine::Stage::shared().collectDrawList(list);
        renderer.clear({0, 0, 0, 255});
        renderer.draw(list);
    };

    fillTheField(scene->level());
    for (const auto& [name, hero] : scene->level().characters) {
        hero->beginTouchEvent({1500, 300});
    }
    for (int i = 0; i < warmUpFrames; ++i) {
        frame();
    }
    core->levelManager->useSuperAttack("character-2");

    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int i = 0; i < measuredFrames; ++i) {
            const auto begun = std::chrono::steady_clock::now();
            frame();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["enemies_left"] = static_cast<double>(scene->enemyNodes.size());
    const char* shot = std::getenv("ARENA_BENCH_SHOT");
    if (shot != nullptr && state.range(0) >= 1280) {
        engine::saveScreenshot(target.renderer(), shot);
    }
    engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
}

} // namespace

// The offscreen target's width: 1280 (the default window) and 192 (where rasterising costs little, so
// the figure is what the game's own work costs).
BENCHMARK(HeavyBattleFrames)->Arg(1280)->Arg(192)->Iterations(1)->Unit(benchmark::kMillisecond);
