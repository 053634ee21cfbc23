/*
 * Times two parts of a frame on a scene of battle size: one benchmark advances the stage, the
 * other gathers its draw list. Both get their scene from `buildBattleLikeScene()` and hand it to a
 * local `Stage` before the timed loop, so building is not measured. The first also reports how
 * many nodes carry actions, which shows whether the load was the intended one.
 */
#include "engine/scene/ActionManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

using namespace engine;
namespace a = engine::actions;

namespace {

constexpr int nodeCount = 5000;
constexpr int animated = 2000;

// 5,000 sprites in groups of ten under 500 parents; 2,000 of them run an endless mix of the actions
// the battle uses (moves, scale pulses, fades, eased and in sequences).
std::unique_ptr<Scene> buildBattleLikeScene() {
    auto scene = std::make_unique<Scene>();
    Node* group = nullptr;
    for (int i = 0; i < nodeCount; ++i) {
        // Index 0 is a multiple of ten, so `group` is set before the first sprite is added to it.
        if (i % 10 == 0) {
            group = scene->addChild(std::make_unique<Node>());
            group->setPosition(static_cast<float>(i % 1900), static_cast<float>(i % 1000));
        }
        auto sprite = std::make_unique<Sprite>();
        sprite->setContentSize({40, 40});
        sprite->setPosition(static_cast<float>(i % 7) * 5, static_cast<float>(i % 11) * 5);
        Node* node = group->addChild(std::move(sprite), i % 3);
        // Takes the first two of every five sprites and numbers them in order: `i` = 6 gives 1 * 2
        // + 1 = 3. The last one taken, 4996, gets 1999, so exactly `animated` sprites pass.
        if (i % 5 < 2 && i / 5 * 2 + i % 5 < animated) {
            // The moves and the curve end at this starting point, so endless repeats do not drift.
            // Sprite 20 starts at (30, 45) and shuttles between y 45 and y 25.
            const Vec2 p = node->position();
            switch (i % 4) {
            case 0:
                node->runAction(
                    a::repeatForever(a::sequence(a::moveTo(0.7f, {p.x, p.y - 20}), a::moveTo(0.7f, p))));
                break;
            case 1:
                node->runAction(a::repeatForever(
                    a::sequence(a::eased(Ease::BackIn, a::scaleTo(0.2f, 0.85f)), a::scaleTo(0.2f, 1))));
                break;
            case 2:
                node->runAction(a::repeatForever(
                    a::spawn(a::rotateBy(1, 90), a::sequence(a::fadeTo(0.5f, 100), a::fadeIn(0.5f)))));
                break;
            default:
                node->runAction(a::repeatForever(a::eased(
                    Ease::BounceInOut, a::bezierTo(1, {p.x + 50, p.y + 20}, {p.x + 100, p.y + 100}, p))));
                break;
            }
        }
    }
    return scene;
}

void BM_FrameUpdate(benchmark::State& state) {
    Stage stage;
    stage.runWithScene(buildBattleLikeScene());
    for (auto _ : state) {
        stage.runFrame(1 / 60.0f);
    }
    state.counters["nodesWithActions"] = static_cast<double>(ActionManager::main().nodeCount());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CollectDrawList(benchmark::State& state) {
    Stage stage;
    stage.runWithScene(buildBattleLikeScene());
    DrawList list;
    for (auto _ : state) {
        // The list is reused between rounds; without clearing, each round would add to the
        // commands of the last.
        list.clear();
        stage.collectDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
