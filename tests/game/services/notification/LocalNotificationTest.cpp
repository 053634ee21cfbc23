/*
 * Checks scheduling and cancelling of local notifications against the desktop host, which the game
 * reaches through the JNI bridge under the host class name. The host keeps what is pending in the
 * settings store and works out due times from the fake clock, which starts at 1000. Bridge and
 * clock are shared by the process, so each test registers its own and removes them afterwards.
 */
#include "game/services/notification/LocalNotification.h"

#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

using engine::DesktopNotificationHost;

class LocalNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::install(clock);
        DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
    }
    void TearDown() override {
        engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
        engine::WallClock::install(nullptr);
    }

    engine::TemporarySettingsStore settings;
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1000);
};

TEST_F(LocalNotificationTest, ANewScheduleUnderAnIdReplacesThePendingOne) {
    LocalNotification::show("first", 100, 1);
    // Reuses id 1, so "first" is dropped and its due time of 1100 with it.
    LocalNotification::show("Энергия восстановлена!", 2105, 1);
    LocalNotification::show("other", 50, 2);
    const auto pending = DesktopNotificationHost::pending();
    ASSERT_EQ(pending.size(), 2u);
    // The later call comes first in the list: id 2 is due at 1050, id 1 at 3105.
    EXPECT_EQ(pending[0].id, 2);
    EXPECT_EQ(pending[1].id, 1);
    EXPECT_EQ(pending[1].dueTime, 1000 + 2105);
    EXPECT_EQ(pending[1].text, "Энергия восстановлена!");
}

TEST_F(LocalNotificationTest, CancelRemovesOnlyThatIdAndCancelOfNothingDoesNothing) {
    LocalNotification::cancel(1);
    LocalNotification::show("a", 10, 1);
    LocalNotification::show("b", 10, 2);
    LocalNotification::cancel(1);
    // The second cancel finds nothing under id 1 and must leave id 2 alone.
    LocalNotification::cancel(1);
    const auto pending = DesktopNotificationHost::pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 2);
}

TEST_F(LocalNotificationTest, PendingNotificationsSurviveARestartAndAreTakenWhenDue) {
    LocalNotification::show("later", 60, 1);
    // Reopening the store stands for the restart; the entry has to come back from what was saved.
    settings.reopen();
    EXPECT_TRUE(DesktopNotificationHost::takeDue(1059).empty());
    // Due at 1000 + 60, and the boundary counts: 1059 yields nothing, 1060 yields the entry and
    // removes it from the pending list.
    const auto due = DesktopNotificationHost::takeDue(1060);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].text, "later");
    EXPECT_TRUE(DesktopNotificationHost::pending().empty());
}

TEST_F(LocalNotificationTest, AHostWithoutTheMethodsLeavesTheGameRunning) {
    // Both calls now find no host class and must return quietly. TearDown unregisters the same
    // name again, so removing an absent class has to be harmless.
    engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass);
    LocalNotification::show("x", 10, 1);
    LocalNotification::cancel(1);
    EXPECT_TRUE(DesktopNotificationHost::pending().empty());
}
