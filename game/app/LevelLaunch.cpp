#include "game/app/LevelLaunch.h"

#include "engine/base/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/scene/Stage.h"
#include "game/app/GameCore.h"
#include "game/app/ScreenNavigator.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/Autoplayer.h"
#include "game/battle/scene/GameScene.h"
#include "game/data/MapLevels.h"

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

} // namespace

LevelLaunch::LevelLaunch(const LaunchOptions& options) : options_(options) {}

LevelLaunch::~LevelLaunch() {
    engine::Scheduler::main().unscheduleUpdate(this);
}

void LevelLaunch::start(engine::Application& application, ScreenNavigator& navigator) {
    GameCore* core = GameCore::getInstance();
    core->setLayoutValues(engine::Stage::shared().visibleSize().width);
    core->levelManager->initLevel(findLevel(options_.level), false);
    navigator.start(Navigation::Screen::Battle, false);
    scene_ = dynamic_cast<GameScene*>(engine::Stage::shared().runningScene());
    if (options_.autoplay && scene_) {
        autoplayer_ = std::make_unique<Autoplayer>(*scene_);
        engine::Scheduler::main().scheduleUpdate(
            this, 0, [this, &application](float dt) { stepAutoplayer(application, dt); });
    }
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
