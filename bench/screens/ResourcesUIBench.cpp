// The resource bar's redraws: the energy time runs on every countdown step (one or two a frame).
#include "engine/base/AssetFiles.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/screens/ResourcesUI.h"

#include <benchmark/benchmark.h>

namespace {

// The parent takes ownership of the control, which is then known only by its name.
template <class Control> void addControl(engine::Node& parent, const std::string& name) {
    auto control = std::make_unique<Control>();
    control->setName(name);
    parent.addChild(std::move(control));
}

// A scene's bar controls, the shipped texts and a fresh stash.
struct Bar {
    Bar() {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        for (const char* name : {"labelGold", "labelMoney", "countEnergy", "timeEnergy"}) {
            addControl<engine::TextLabel>(scene, name);
        }
        addControl<engine::Node>(scene, "bgGold");
        addControl<engine::Node>(scene, "bgMoney");
        addControl<engine::LoadingBar>(scene, "energyBar");
        GameCore::getInstance()->stash->energy = 5;
        // Built last, so that the named controls are already in the scene it is given.
        bar = std::make_unique<ResourcesUI>(&scene);
    }

    // The order of these members matters: they are destroyed from the bottom up, so `bar` goes
    // before the scene it was given, and the settings outlast both.
    engine::TemporarySettingsStore settings;
    engine::Node scene;
    std::unique_ptr<ResourcesUI> bar;
};

void BM_UpdateProgressEnergy(benchmark::State& state) {
    Bar fixture;
    // Starts at 14 minutes 5.5 seconds and drops by a hundredth each round, so successive calls
    // get different times while about a hundred of them fall within the same second.
    float secondsLeft = 845.5f;
    for (auto _ : state) {
        fixture.bar->updateProgressEnergy(secondsLeft);
        secondsLeft -= 0.01f;
    }
}
BENCHMARK(BM_UpdateProgressEnergy)->Unit(benchmark::kMicrosecond);

// Nothing in the loop changes the stash, so this measures repeated updates with no new amounts set
// between them.
void BM_UpdateResource(benchmark::State& state) {
    Bar fixture;
    for (auto _ : state) {
        fixture.bar->updateResource();
    }
}
BENCHMARK(BM_UpdateResource)->Unit(benchmark::kMicrosecond);

} // namespace
