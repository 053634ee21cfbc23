/*
 * Opens one campaign level straight in its battle scene and can hand it to an autoplayer. A level
 * name is looked up in the map's groups, the level manager is prepared from the result, and the
 * navigator then starts the matching screen. The autoplayer is bound to the scene that is running
 * after that, and the main scheduler steps it on each update. Its finish or the battle clock's
 * limit prints one summary and, without a frame count, quits the application.
 */
#include "game/app/LevelLaunch.h"

#include "engine/base/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/scene/Stage.h"
#include "game/app/GameCore.h"
#include "game/app/ScreenNavigator.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/Autoplayer.h"
#include "game/battle/scene/BonusAutoplayer.h"
#include "game/battle/scene/BonusGameScene.h"
#include "game/battle/scene/GameScene.h"
#include "game/data/MapLevels.h"

#include <iostream>
#include <stdexcept>

namespace {

// Returns a copy, because the map and its groups live only for this call.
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
    // The scheduled callback holds `this`, so it must be gone before the object is.
    engine::Scheduler::main().unscheduleUpdate(this);
}

std::vector<std::string> LevelLaunch::firstPictures(const std::string& level) {
    const levelInfoStuct info = findLevel(level);
    return info.isBonus ? std::vector<std::string>{}
                        : std::vector{GameScene::backgroundPicture(info.background)};
}

void LevelLaunch::start(engine::Application& application, ScreenNavigator& navigator) {
    GameCore* core = GameCore::getInstance();
    core->setLayoutValues(engine::Stage::shared().visibleSize().width);
    const levelInfoStuct level = findLevel(options_.level);
    if (level.isBonus) {
        // A gallery plays on the level last prepared, as it does after a level on the map.
        core->levelManager->initBonusLevel(level.number, 0, "");
    } else {
        core->levelManager->initLevel(level, false);
    }
    navigator.start(level.isBonus ? Navigation::Screen::BonusBattle : Navigation::Screen::Battle, false);
    // Any other scene type leaves `autoplayer_` null, and then nothing is scheduled below.
    engine::Scene* scene = engine::Stage::shared().runningScene();
    if (auto* battle = dynamic_cast<GameScene*>(scene)) {
        autoplayer_ = std::make_unique<Autoplayer>(*battle);
    } else if (auto* gallery = dynamic_cast<BonusGameScene*>(scene)) {
        autoplayer_ = std::make_unique<BonusAutoplayer>(*gallery);
    }
    if (options_.autoplay && autoplayer_) {
        engine::Scheduler::main().scheduleUpdate(
            this, 0, [this, &application](float dt) { stepAutoplayer(application, dt); });
    }
}

void LevelLaunch::stepAutoplayer(engine::Application& application, float dt) {
    // Updates keep coming after the outcome, so this flag keeps the summary to one line.
    if (reported_) {
        return;
    }
    autoplayer_->step(dt);
    const auto& level = GameCore::getInstance()->levelManager->level;
    const bool timedOut = level && level->levelClock >= autoplayLimitSeconds;
    if (autoplayer_->isFinished() || timedOut) {
        // An autoplayer that finishes in the very step that reaches the limit counts as finished,
        // without the suffix.
        std::cout << autoplayer_->summary() << (timedOut && !autoplayer_->isFinished() ? " (time limit)" : "")
                  << std::endl;
        reported_ = true;
        // With a frame count the run goes on until that count ends it.
        if (!options_.frames) {
            application.quit();
        }
    }
}
