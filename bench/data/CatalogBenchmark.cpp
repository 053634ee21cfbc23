// Reading the shipped catalogs and a day of energy refill on the stash.
#include "engine/base/AssetFiles.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/data/HintFactory.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <benchmark/benchmark.h>

namespace {

// Points both file reading and localization at the shipped assets; the benchmarks call it before
// building anything that loads from them.
void useShippedAssets() {
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
}

// The settings store and the stash are made once, outside the loop, so only building the Store is
// timed. The settings store is declared first and so outlives the stash.
void BM_LoadShopCatalog(benchmark::State& state) {
    useShippedAssets();
    engine::TemporarySettingsStore settings;
    Stash stash;
    for (auto _ : state) {
        Store store(stash);
        benchmark::DoNotOptimize(store.categories.size());
    }
}
BENCHMARK(BM_LoadShopCatalog)->Unit(benchmark::kMillisecond);

void BM_LoadLevelMap(benchmark::State& state) {
    useShippedAssets();
    engine::TemporarySettingsStore settings;
    for (auto _ : state) {
        MapLevels map;
        benchmark::DoNotOptimize(map.groups.size());
    }
}
BENCHMARK(BM_LoadLevelMap)->Unit(benchmark::kMillisecond);

// Each pass builds a new factory and draws one hint, so the time covers both.
void BM_LoadHints(benchmark::State& state) {
    useShippedAssets();
    for (auto _ : state) {
        HintFactory hints;
        benchmark::DoNotOptimize(hints.getRandomHint());
    }
}
BENCHMARK(BM_LoadHints)->Unit(benchmark::kMillisecond);

// One minute of 1/60 s frames with the energy countdown and the unlimited-energy bonus running: the
// stash's share of the frame budget.
void BM_EnergyCountdownMinute(benchmark::State& state) {
    useShippedAssets();
    engine::TemporarySettingsStore settings;
    Stash stash;
    stash.removeEnergy(1);
    stash.atcivateEnergyBonus(1'000'000);
    for (auto _ : state) {
        // 3600 frames of 1/60 s make one minute, so a result of 36 ms would mean 0.01 ms a frame.
        // The stash is not rebuilt between iterations, and each one carries on from the state the
        // last left.
        for (int frame = 0; frame < 3600; ++frame) {
            TimerManager::getInstance()->update(0);
            engine::Scheduler::main().update(1.0f / 60);
        }
    }
}
BENCHMARK(BM_EnergyCountdownMinute)->Unit(benchmark::kMillisecond);

} // namespace
