#include "engine/base/AssetFiles.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/LevelManager.h"

#include <benchmark/benchmark.h>

namespace {

// One battle-clock step: the scheduler's 0.01 s (timers, distance checks, attack rhythms, the
// heroes' repeated fire, the clock and so the level's step) and the frame's removal pass.
void battleStep() {
    engine::Scheduler::main().update(0.01f);
    GameCore::getInstance()->update(0);
}

// 50 enemies of the walking and flying kinds from the shipped catalog on the field, and all four
// heroes holding a touch, with a listener on the events the scene draws most often.
void startHeavyBattle(long& events) {
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    engine::Random::shared().seed(1);
    auto manager = GameCore::getInstance()->levelManager;
    manager->battlefieldSize = {1920, 900};
    manager->onUpdateEnemyPosition = [&events](long, engine::Vec2, int) { ++events; };
    manager->onInitShotsCharacter = [&events](const std::string&, const std::vector<engine::Vec2>&,
                                              const std::string&, const std::string&) { ++events; };
    manager->onInitShotsEnemy = [&events](long, const std::vector<engine::Vec2>&, const std::string&,
                                          const std::string&) { ++events; };

    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    levelInfoStuct info;
    info.name = "bench_level";
    info.number = 2;
    info.characters = {1, 2, 3, 4};
    info.waves.emplace_back();
    for (int i = 0; i < 50; ++i) {
        info.waves.back().push_back(kinds[i % 10]);
    }
    manager->stopGame(); // a repetition starts from an empty registry
    battleStep();
    manager->initLevel(info, false);
    manager->startGame();
    for (const auto& [name, hero] : manager->level->characters) {
        hero->beginTouchEvent({900, 400});
    }
    for (int step = 0; step < 300; ++step) { // every enemy has entered by now
        battleStep();
    }
}

void BM_BattleStepFiftyEnemiesFourHeroes(benchmark::State& state) {
    long events = 0;
    startHeavyBattle(events);
    for (auto _ : state) {
        battleStep();
    }
    state.counters["enemies"] =
        static_cast<double>(GameCore::getInstance()->levelManager->level->enemies.size());
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_BattleStepFiftyEnemiesFourHeroes)->Unit(benchmark::kMicrosecond);

} // namespace
