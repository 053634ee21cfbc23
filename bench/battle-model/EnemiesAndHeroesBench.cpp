// One 0.01 s battle-clock step of the model alone: the scheduler and the timer registry, 50 enemies of
// several kinds walking, attacking and reporting to listening slots, and 4 heroes holding the fire.
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/app/GameCore.h"
#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/CharacterHan.h"
#include "game/battle/model/CharacterKsenya.h"
#include "game/battle/model/CharacterLer.h"
#include "game/battle/model/EnemyClone.h"
#include "game/battle/model/EnemyCloneExso.h"
#include "game/battle/model/EnemyQuadroShot.h"
#include "game/battle/model/EnemySoldier.h"
#include "game/battle/model/EnemySoldierShield.h"
#include "game/core/TimerManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Every enemy gets the same figures, so the five classes differ in the bench only by their own
// code and the name passed in.
enemyInfoStruct walker(const std::string& name) {
    enemyInfoStruct info;
    info.name = name;
    info.hp = 1000000; // never dies during the run
    info.movementSpeed = 1;
    info.damage = 5;
    info.attackSpeed = 1;
    info.attackDistance = 700;
    info.stopDistance = 300;
    return info;
}

// Kind is deduced as Enemy or Character, so one template serves both. The slots hold a reference
// to the counter, which therefore has to outlive every unit listened to.
template <class Kind> void listenTo(Kind& unit, int& events) {
    unit.onUpdateHp = [&events](int) { ++events; };
    unit.onInitShots = [&events](const std::vector<engine::Vec2>&, const std::string&, const std::string&) {
        ++events;
    };
}

// The kind follows from i % 5, so i = 7 gives 2, an EnemyClone, and fifty calls give ten of each
// class. The slots are attached before runAndAttack, so events raised from the very start are
// counted too.
std::shared_ptr<Enemy> makeEnemy(int i, int& events) {
    const engine::Size field{1920, 1080};
    std::shared_ptr<Enemy> enemy;
    switch (i % 5) {
    case 0:
        enemy = std::make_shared<EnemySoldier>(walker("enemy-1"), field);
        break;
    case 1:
        enemy = std::make_shared<EnemySoldierShield>(walker("enemy-3"), field);
        break;
    case 2:
        enemy = std::make_shared<EnemyClone>(walker("enemy-5"), field);
        break;
    case 3:
        enemy = std::make_shared<EnemyQuadroShot>(walker("enemy-6"), field);
        break;
    default:
        enemy = std::make_shared<EnemyCloneExso>(walker("enemy-7"), field);
        break;
    }
    listenTo(*enemy, events);
    enemy->onUpdatePosition = [&events](engine::Vec2, int) { ++events; };
    enemy->runAndAttack();
    return enemy;
}

characterInfoStruct shooter(const std::string& name) {
    characterWeapons weapon;
    weapon.name = "gun";
    weapon.damage = 5;
    weapon.holder = 30;
    weapon.rechargeTime = 1;
    weapon.bulletsInShot = 3;
    weapon.circleScaterWidth = 60;
    weapon.circleScaterHeight = 60;
    weapon.delayShot = 0.2f;
    characterInfoStruct info;
    info.name = name;
    info.hp = 100;
    info.weapons = {weapon};
    return info;
}

// Sets up both sides, lets them settle outside the timed loop, then times single steps; the
// reported time is thus the cost of 0.01 s of battle for all units together.
void BM_BattleModelStep(benchmark::State& state) {
    engine::TemporarySettingsStore settings;
    GameCore::getInstance();
    // Two separate generators exist, and both get a fixed seed so that draws from either repeat
    // from run to run.
    engine::Random::shared().seed(3);
    engine::Rand48::shared().seed(3);
    int events = 0;
    std::vector<std::shared_ptr<Enemy>> enemies;
    for (int i = 0; i < 50; ++i) {
        enemies.push_back(makeEnemy(i, events));
    }
    std::vector<std::shared_ptr<Character>> heroes{
        std::make_shared<CharacterArsus>(shooter("character-1")),
        std::make_shared<CharacterLer>(shooter("character-2")),
        std::make_shared<CharacterHan>(shooter("character-3")),
        std::make_shared<CharacterKsenya>(shooter("character-4")),
    };
    for (auto& hero : heroes) {
        listenTo(*hero, events);
        hero->usesHolder = false; // fire for the whole run
        hero->beginTouchEvent({900, 500});
    }
    // 300 steps of 0.01 s make 3 s of battle time, none of it measured.
    for (int i = 0; i < 300; ++i) { // let everyone appear
        engine::Scheduler::main().update(0.01f);
    }
    for (auto _ : state) {
        engine::Scheduler::main().update(0.01f);
        // The step's time goes in through the scheduler alone; the registry and the enemies are
        // updated with 0.
        TimerManager::getInstance()->update(0);
        for (auto& enemy : enemies) {
            enemy->update(0);
            enemy->endAttack(); // as the scene does when an attack animation ends
        }
        // The cast relies on CharacterHan standing third in the list above, so reordering the
        // heroes means changing this index. Clearing the lock each step keeps it from holding over
        // into the next.
        static_cast<CharacterHan&>(*heroes[2]).shotLock = false;
    }
    benchmark::DoNotOptimize(events);
    // Ends the touches begun during set-up, while the heroes still exist.
    for (auto& hero : heroes) {
        hero->endTouchEvent();
    }
}
BENCHMARK(BM_BattleModelStep);

} // namespace
