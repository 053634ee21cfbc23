#pragma once

#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/services/notification/LocalNotification.h"
#include "tests/game/FreshGame.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// What the battle tests share: a temporary settings store, a fake wall clock, the fixture catalogs
// as the asset root, seeded generators, and frames stepped as the game steps them (0.01 s of
// scheduler time, then the game core's per-frame update).
class BattleTest : public ::testing::Test {
protected:
    static constexpr engine::Size fieldSize{1920, 900};

    void SetUp() override {
        engine::WallClock::install(clock);
        engine::AssetFiles::setSharedRoot(OSTREVAN_TEST_FIXTURES);
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
        engine::Random::shared().seed(7);
        engine::Rand48::shared().seed(7);
        fresh_game::start();
        manager = GameCore::getInstance()->levelManager;
        manager->battlefieldSize = fieldSize;
    }

    void TearDown() override {
        engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
        engine::WallClock::install(nullptr);
    }

    static void frame() {
        engine::Scheduler::main().update(0.01f);
        GameCore::getInstance()->update(0);
    }

    static void play(float seconds) {
        const int frames = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            frame();
        }
    }

    static levelInfoStuct description(const std::string& name, int number,
                                      std::vector<std::vector<int>> waves, std::vector<int> heroes = {1},
                                      int boss = 0) {
        levelInfoStuct info;
        info.name = name;
        info.number = number;
        info.waves = std::move(waves);
        info.characters = std::move(heroes);
        info.boss = boss;
        info.isBoss = boss != 0;
        return info;
    }

    // Prepares and starts a level through the level manager, as the map and the battle scene do.
    std::shared_ptr<Level> start(const levelInfoStuct& info) {
        manager->initLevel(info, false);
        manager->startGame();
        return manager->level;
    }

    // A level on its own, not started, for the rules that need no clock.
    static std::shared_ptr<Level> standalone(const levelInfoStuct& info) {
        auto level = std::make_shared<Level>(info);
        level->battlefieldSize = fieldSize;
        level->initCharacter();
        return level;
    }

    // Puts an enemy of `kind` on the level's field at `position`, without starting it.
    static std::shared_ptr<Enemy> place(Level& level, const std::string& kind, engine::Vec2 position) {
        auto enemy =
            GameCore::getInstance()->enemiesFactory->createEnemyWithName(kind, level.battlefieldSize);
        enemy->position = position;
        level.enemies[enemy->id] = enemy;
        return enemy;
    }

    // Hits every live enemy through the level manager, as the scene reports the selected hero's shots.
    void hitEveryEnemy() {
        std::vector<long> ids;
        for (const auto& [id, enemy] : manager->level->enemies) {
            ids.push_back(id);
        }
        for (const long id : ids) {
            manager->hitByEnemy(id);
        }
    }

    engine::TemporarySettingsStore settings;
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1'700'000'000);
    std::shared_ptr<LevelManager> manager;
};
