#pragma once

#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/services/notification/LocalNotification.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// What the data tests share: a temporary settings store, a fake wall clock, the fixture catalogs as
// the asset root, the desktop notification host, and frames stepped as the game steps them.
class DataTest : public ::testing::Test {
protected:
    static constexpr std::int64_t startTime = 1'700'000'000; // Unix seconds

    void SetUp() override {
        engine::WallClock::install(clock);
        useFixtures("basic");
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
    }

    void TearDown() override {
        engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
        engine::WallClock::install(nullptr);
    }

    static void useFixtures(const std::string& folder) {
        engine::AssetFiles::setSharedRoot(std::string(OSTREVAN_TEST_FIXTURES) + "/" + folder);
    }

    // One 1/60 s frame: the game core's removal pass, then the timers' steps.
    static void runFrame() {
        TimerManager::getInstance()->update(0);
        engine::Scheduler::main().update(1.0f / 60);
    }

    // Frames for `seconds` of play, with the wall clock keeping pace a second at a time.
    void play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            clock->advance(1);
            for (int frame = 0; frame < 60; ++frame) {
                runFrame();
            }
        }
    }

    // Seconds from now until the pending energy reminder (id 1) is due, or -1 when none is pending.
    std::int64_t reminderDelay() const {
        for (const auto& pending : engine::DesktopNotificationHost::pending()) {
            if (pending.id == 1) {
                return pending.dueTime - clock->now();
            }
        }
        return -1;
    }

    engine::TemporarySettingsStore settings;
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(startTime);
};
