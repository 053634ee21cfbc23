// A heavy battle: fifty enemies of every kind with a boss, four heroes firing at once and the quaking
// super attack, 600 frames after a warm-up, on three targets:
// - "software": the offscreen target at 1280 × 720 (what headless runs draw on);
// - "small": the offscreen target at 192 × 108, where rasterising costs little;
// - "window": a window with SDL's accelerated renderer (run under a virtual display, that is Mesa's
//   OpenGL driver); skipped without a display.
// Each prints the frame time's histogram (p50, p90, p99, max) and, apart, the game's own CPU work
// (the model, actions and skeletons; building the draw list; our side of submitting it) and SDL's
// drawing calls (rasterising, or handing the frame to the driver), plus SDL calls per frame and the
// peak resident memory, and how many measured frames looked a file up. ARENA_BENCH_SHOT=PATH writes the last
// software frame to a PNG; ARENA_BENCH_FRAMES=N measures N frames.
#include "bench/common/RasteriserClock.h"
#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Random.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/PicturePreloader.h"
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

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int enemyCount = 49; // and the boss
constexpr int warmUpFrames = 120;

// 600 unless ARENA_BENCH_FRAMES says otherwise (fewer for a run under a profiler).
int measuredFrames() {
    const char* frames = std::getenv("ARENA_BENCH_FRAMES");
    return frames != nullptr ? std::max(1, std::atoi(frames)) : 600;
}

enum class Target { Software, Small, Window };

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

// The libraries once per process: with a display, SDL's real video driver (for the window target).
bool hasDisplay() {
    static const engine::MediaLibraries libraries(std::getenv("DISPLAY") == nullptr);
    return std::getenv("DISPLAY") != nullptr;
}

// Where the frames are drawn: an offscreen software target or a window's accelerated renderer.
class BenchTarget {
public:
    explicit BenchTarget(Target kind) {
        if (kind == Target::Window) {
            window_.reset(
                SDL_CreateWindow("arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0));
            windowRenderer_.reset(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED)
                                          : nullptr);
        } else {
            const int width = kind == Target::Software ? 1280 : 192;
            offscreen_ = std::make_unique<engine::OffscreenTarget>(width, width * 9 / 16);
        }
    }
    SDL_Renderer* renderer() { return offscreen_ ? &offscreen_->renderer() : windowRenderer_.get(); }
    std::string name() {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer(), &info);
        return info.name ? info.name : "?";
    }

private:
    std::unique_ptr<engine::OffscreenTarget> offscreen_;
    engine::WindowPtr window_;
    engine::RendererPtr windowRenderer_;
};

double percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

void report(benchmark::State& state, const std::string& name, const std::vector<double>& values) {
    state.counters[name + "_p50"] = percentile(values, 50);
    state.counters[name + "_p90"] = percentile(values, 90);
    state.counters[name + "_p99"] = percentile(values, 99);
    state.counters[name + "_max"] = percentile(values, 100);
}

double since(Clock::time_point begun) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

void HeavyBattleFrames(benchmark::State& state) {
    const auto kind = static_cast<Target>(state.range(0));
    if (!hasDisplay() && kind == Target::Window) {
        state.SkipWithError("no display: run under xvfb-run for the window target");
        return;
    }
    BenchTarget target(kind);
    if (!target.renderer()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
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
    // As the game's launch: the texture cache takes the battle's requests to load ahead, and the
    // texts are read before any battle.
    engine::Renderer renderer(*target.renderer(), engine::AssetFiles::shared());
    engine::PicturePreloader::install(&renderer.textures());
    Localization::getInstance();
    GameScene* scene = harness.start(std::make_unique<GameScene>(std::make_unique<PopupBattleDialogs>()));
    engine::DrawList list;

    int framesLookingUpFiles = 0;
    std::vector<double> frameMs, gameMs, updateMs, listMs, submitMs, sdlMs, calls;
    const auto frame = [&] {
        renderer.textures().waitForAsyncLoads();
        bench::RasteriserClock::reset();
        const std::size_t lookupsBefore = engine::AssetFiles::lookups();
        const auto begun = Clock::now();
        renderer.textures().finishAsyncLoads();
        engine::Stage::shared().runFrame(engine::SceneHarness::frameSeconds);
        const auto updated = Clock::now();
        list.clear();
        list.setViewTransform(renderer.designToPixels());
        engine::Stage::shared().collectDrawList(list);
        const auto listed = Clock::now();
        renderer.clear({0, 0, 0, 255});
        renderer.draw(list);
        renderer.present();
        const double total = since(begun);
        const double sdl =
            bench::milliseconds(bench::RasteriserClock::drawing() + bench::RasteriserClock::uploads());
        frameMs.push_back(total);
        if (engine::AssetFiles::lookups() != lookupsBefore) {
            ++framesLookingUpFiles;
        }
        sdlMs.push_back(sdl);
        gameMs.push_back(total - sdl);
        updateMs.push_back(std::chrono::duration<double, std::milli>(updated - begun).count());
        listMs.push_back(std::chrono::duration<double, std::milli>(listed - updated).count());
        submitMs.push_back(since(listed) - sdl);
        calls.push_back(static_cast<double>(bench::RasteriserClock::drawCalls()));
    };

    fillTheField(scene->level());
    for (const auto& [name, hero] : scene->level().characters) {
        hero->beginTouchEvent({1500, 300});
    }
    for (int i = 0; i < warmUpFrames; ++i) {
        frame();
    }
    core->levelManager->useSuperAttack("character-2");
    for (auto* values : {&frameMs, &gameMs, &updateMs, &listMs, &submitMs, &sdlMs, &calls}) {
        values->clear();
    }
    framesLookingUpFiles = 0;
    for (auto _ : state) {
        for (int i = 0, frames = measuredFrames(); i < frames; ++i) {
            frame();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report(state, "frame_ms", frameMs);
    report(state, "game_cpu_ms", gameMs);
    report(state, "sdl_ms", sdlMs);
    state.counters["update_p50_ms"] = percentile(updateMs, 50);
    state.counters["drawlist_p50_ms"] = percentile(listMs, 50);
    state.counters["submit_p50_ms"] = percentile(submitMs, 50);
    state.counters["sdl_calls"] = percentile(calls, 50);
    state.counters["frames_looking_up_files"] = framesLookingUpFiles;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["enemies_left"] = static_cast<double>(scene->enemyNodes.size());
    state.SetLabel(target.name());
    const char* shot = std::getenv("ARENA_BENCH_SHOT");
    if (shot != nullptr && kind == Target::Software) {
        engine::saveScreenshot(*target.renderer(), shot);
    }
    engine::PicturePreloader::install(nullptr);
    engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
}

} // namespace

BENCHMARK(HeavyBattleFrames)
    ->ArgName("target")
    ->Arg(static_cast<int>(Target::Software))
    ->Arg(static_cast<int>(Target::Small))
    ->Arg(static_cast<int>(Target::Window))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
