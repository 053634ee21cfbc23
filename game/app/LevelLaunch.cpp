#include "game/app/LevelLaunch.h"

#include "engine/base/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/scene/Stage.h"
#include "game/app/GameCore.h"
#include "game/app/ResourceBarDialogs.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/Autoplayer.h"
#include "game/battle/scene/GameScene.h"
#include "game/data/MapLevels.h"
#include "game/popup/Navigation.h"

#include <iostream>
#include <stdexcept>

namespace {

levelInfoStuct findLevel(const std::string& name) {
    const MapLevels map;
    for (const auto& group : map.groups) {
        const auto found = group.find(name);
        if (found != group.end()) {
            return found->second;
        }
    }
    throw std::runtime_error("no level named '" + name + "' on the map");
}

// What the main menu computes for every later screen.
void setLayoutValues(GameCore& core) {
    const engine::Size visible = engine::Stage::shared().visibleSize();
    core.layoutScale = visible.width / 1920.0f;
    core.verticalInset = (1080.0f - 1080.0f / core.layoutScale) * 0.5f;
    core.screenCentre = {960, 540};
}

} // namespace

LevelLaunch::LevelLaunch(const LaunchOptions& options) : options_(options) {}

LevelLaunch::~LevelLaunch() {
    engine::Scheduler::main().unscheduleUpdate(this);
}

void LevelLaunch::start(engine::Application& application) {
    GameCore* core = GameCore::getInstance();
    setLayoutValues(*core);
    core->levelManager->initLevel(findLevel(options_.level), false);
    auto scene = std::make_unique<GameScene>(std::make_unique<ResourceBarDialogs>());
    scene_ = scene.get();
    engine::Stage::shared().runWithScene(std::move(scene));
    Navigation::shared().setHandler(
        [this, &application](Navigation::Screen screen) { leaveBattle(application, screen); });
    if (options_.autoplay) {
        autoplayer_ = std::make_unique<Autoplayer>(*scene_);
        engine::Scheduler::main().scheduleUpdate(
            this, 0, [this, &application](float dt) { stepAutoplayer(application, dt); });
    }
}

void LevelLaunch::leaveBattle(engine::Application& application, Navigation::Screen screen) {
    // Without the map and the shop, only the next level has somewhere to go.
    const levelInfoStuct next = MapLevels().getNextLevel(GameCore::getInstance()->levelManager->info.number);
    if (screen != Navigation::Screen::NextLevel || next.name.empty()) {
        application.quit();
        return;
    }
    GameCore::getInstance()->levelManager->initLevel(next, false);
    auto scene = std::make_unique<GameScene>(std::make_unique<ResourceBarDialogs>());
    scene_ = scene.get();
    engine::Stage::shared().replaceScene(std::move(scene), 0.5f);
}

void LevelLaunch::stepAutoplayer(engine::Application& application, float dt) {
    if (reported_) {
        return;
    }
    autoplayer_->step(dt);
    const bool timedOut = scene_->level().levelClock >= autoplayLimitSeconds;
    if (autoplayer_->isFinished() || timedOut) {
        std::cout << autoplayer_->summary() << (timedOut && !autoplayer_->isFinished() ? " (time limit)" : "")
                  << std::endl;
        reported_ = true;
        if (!options_.frames) {
            application.quit();
        }
    }
}
