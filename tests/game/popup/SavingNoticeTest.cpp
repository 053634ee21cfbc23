#include "game/popup/SavingNotice.h"

#include "../screens/ScreenTest.h"
#include "engine/base/SettingsStore.h"
#include "engine/ui/TextLabel.h"
#include "game/popup/findNodeByName.h"

#include <chrono>
#include <sqlite3.h>

namespace {

class SavingNoticeTest : public ScreenTest {
protected:
    // The text on screen, empty when no notice shows.
    std::string shown() const {
        engine::Node* notice = findNodeByName(scene, SavingNotice::nodeName);
        auto* label =
            notice != nullptr ? dynamic_cast<engine::TextLabel*>(notice->children().back().get()) : nullptr;
        return label != nullptr ? label->text() : "";
    }
};

} // namespace

// A write the file refused is told on screen while it waits, once, and the notice goes after a while.
TEST_F(SavingNoticeTest, AFailedWriteIsToldOnScreenOnceWhileItWaits) {
    const auto file = harness.settingsFiles().folder() / "busy.sqlite3";
    engine::SettingsStore::installShared(
        std::make_shared<engine::SettingsStore>(file, std::chrono::milliseconds(20)));
    const SavingNotice notice;
    harness.stepSeconds(2);
    EXPECT_EQ(shown(), "");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::SettingsStore::shared().setInt("gold", 120);
    harness.stepSeconds(1.1f);
    EXPECT_EQ(shown(), "Progress could not be saved yet; the game keeps trying.");
    harness.stepSeconds(SavingNotice::shownSeconds + 1);
    EXPECT_EQ(shown(), ""); // shown once, not every second the write waits

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(engine::SettingsStore::shared().flush());
    harness.stepSeconds(2);
    EXPECT_EQ(shown(), "");
    engine::SettingsStore::installShared(nullptr);
}
