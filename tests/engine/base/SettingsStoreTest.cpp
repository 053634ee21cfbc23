#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TemporarySettingsStore.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::TemporarySettingsStore;

namespace {

std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace

TEST(SettingsStore, ReadsDefaultsUntilWrittenAndKeepsValuesAcrossReopening) {
    TemporarySettingsStore temp;
    auto& store = temp.store();
    EXPECT_EQ(store.getInt("gold", 100), 100);
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_EQ(store.getString("saved_locale", "en"), "en");

    store.setInt("gold", 250);
    store.setBool("sound", false);
    store.setString("saved_locale", "ru");
    store.setString("text", std::string("with\0nul and Кириллица", 22));

    auto& reopened = temp.reopen();
    EXPECT_EQ(reopened.getInt("gold", 100), 250);
    EXPECT_FALSE(reopened.getBool("sound", true));
    EXPECT_EQ(reopened.getString("saved_locale", "en"), "ru");
    EXPECT_EQ(reopened.getString("text", ""), std::string("with\0nul and Кириллица", 22));
    EXPECT_TRUE(reopened.checkIntegrity());
    EXPECT_EQ(&SettingsStore::shared(), &reopened);
}

TEST(SettingsStore, RemovesAndListsKeysByPrefix) {
    TemporarySettingsStore temp;
    auto& store = temp.store();
    store.setInt("level_progresslevel_2", 1);
    store.setInt("level_progresslevel_1", 1);
    store.setInt("gold", 1);
    EXPECT_EQ(store.keysWithPrefix("level_progress"),
              (std::vector<std::string>{"level_progresslevel_1", "level_progresslevel_2"}));
    store.remove("gold");
    EXPECT_FALSE(store.has("gold"));
    EXPECT_EQ(store.keysWithPrefix("%"), std::vector<std::string>{}); // no pattern matching
}

// The web page copies its in-memory file to the browser's storage on this signal.
TEST(SettingsStore, AfterCommitFollowsEveryWriteThatReachedTheFile) {
    TemporarySettingsStore temp;
    auto& store = temp.store();
    int commits = 0;
    store.setAfterCommit([&] { ++commits; });
    store.setInt("gold", 1);
    store.setString("name", "x");
    store.remove("gold");
    EXPECT_EQ(commits, 3);
    EXPECT_EQ(store.getInt("gold", 0), 0); // reads commit nothing
    EXPECT_EQ(commits, 3);
}

TEST(SettingsStore, CorruptOrTruncatedFileIsMovedAsideReplacedAndLogged) {
    for (const std::string damage : {"garbage", "truncated"}) {
        TemporarySettingsStore temp;
        const fs::path file = temp.folder() / "damaged.sqlite3";
        {
            SettingsStore writer(file); // closed before the damage, which folds the journal in
            writer.setInt("gold", 5);
            for (int i = 0; i < 200; ++i) {
                writer.setString("filler" + std::to_string(i), std::string(200, 'x'));
            }
        }
        if (damage == "garbage") {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
        } else {
            fs::resize_file(file, fs::file_size(file) / 3);
        }
        std::vector<std::string> errors;
        engine::Log::setSink([&](engine::LogLevel level, const std::string& m) {
            if (level == engine::LogLevel::Error) {
                errors.push_back(m);
            }
        });
        SettingsStore store(file);
        engine::Log::setSink(nullptr);

        EXPECT_EQ(store.getInt("gold", 100), 100) << damage;
        store.setInt("gold", 7);
        EXPECT_EQ(store.getInt("gold", 100), 7) << damage;
        EXPECT_TRUE(store.checkIntegrity()) << damage;
        EXPECT_EQ(movedAside(temp.folder()).size(), 1u) << damage;
        ASSERT_EQ(errors.size(), 1u) << damage;
        EXPECT_NE(errors[0].find("moved to"), std::string::npos);
    }
}

// A child writes numbered keys and reports each write after it returns; the parent kills it with
// SIGKILL at a random moment. Every reported write must survive, and the file must stay sound.
TEST(SettingsStore, KilledWriterLosesNoWriteThatHadReturned) {
    TemporarySettingsStore temp;
    const fs::path file = temp.folder() / "killed.sqlite3";
    engine::Rand48 delays;
    delays.seed(20261223);
    int expectedNext = 0;
    for (int round = 0; round < 40; ++round) {
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            SettingsStore store(file);
            for (int i = expectedNext;; ++i) {
                store.setInt("k" + std::to_string(i), i);
                store.setString("last", std::to_string(i));
                if (write(ack[1], &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
            }
        }
        close(ack[1]);
        usleep(static_cast<useconds_t>(2000 + delays.nextLong() % 30000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int lastAcknowledged = expectedNext - 1;
        int value = 0;
        while (read(ack[0], &value, sizeof value) == sizeof value) {
            lastAcknowledged = value;
        }
        close(ack[0]);

        SettingsStore store(file);
        ASSERT_TRUE(store.checkIntegrity()) << "round " << round;
        ASSERT_TRUE(movedAside(temp.folder()).empty()) << "round " << round;
        for (int i = 0; i <= lastAcknowledged; ++i) {
            ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), i) << "round " << round;
        }
        expectedNext = lastAcknowledged + 1;
    }
    EXPECT_GT(expectedNext, 40); // the writer really got writes through
}
