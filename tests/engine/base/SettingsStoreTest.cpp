/*
 * Puts the SQLite-backed settings store through ordinary use and through each way its file can
 * fail: damage, sudden death of the writer, missing write permission and locks held by others. The
 * tests work on files in temporary folders and judge the result by reopening the file, by the log
 * messages and by whether anything was moved aside. Only real damage may replace a file. In the
 * other cases the file stays, and the store keeps values in memory or refuses to open. Tests that
 * need a process to die or lose its rights fork a child.
 */
#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TemporarySettingsStore.h"

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::TemporarySettingsStore;

namespace {

// Files set aside are known by ".corrupt-" in their name. Only the given folder is searched, not
// the folders below it.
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
    // The explicit length counts bytes and keeps what follows the NUL; a plain C string would end
    // at "with".
    store.setString("text", std::string("with\0nul and Кириллица", 22));

    auto& reopened = temp.reopen();
    EXPECT_EQ(reopened.getInt("gold", 100), 250);
    EXPECT_FALSE(reopened.getBool("sound", true));
    EXPECT_EQ(reopened.getString("saved_locale", "en"), "ru");
    EXPECT_EQ(reopened.getString("text", ""), std::string("with\0nul and Кириллица", 22));
    EXPECT_TRUE(reopened.checkIntegrity());
    // The shared instance follows the reopening, so code that goes through shared() sees the new
    // store.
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
    // Two writes and one removal: removing a key changes the file too and must give the signal.
    EXPECT_EQ(commits, 3);
    EXPECT_EQ(store.getInt("gold", 0), 0); // reads commit nothing
    EXPECT_EQ(commits, 3);
}

TEST(SettingsStore, CorruptOrTruncatedFileIsMovedAsideReplacedAndLogged) {
    for (const std::string damage : {"garbage", "truncated"}) {
        // A fresh folder for each kind of damage keeps the count of moved files at exactly one.
        TemporarySettingsStore temp;
        const fs::path file = temp.folder() / "damaged.sqlite3";
        {
            SettingsStore writer(file); // closed before the damage, which folds the journal in
            writer.setInt("gold", 5);
            // The filler adds 40,000 bytes of values, so that cutting the file to a third takes
            // away stored data.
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
        // The sink must be in place before the store is opened, because the damage is found and
        // logged in the constructor. It is taken out again before the list it writes to goes out
        // of scope.
        engine::Log::setSink([&](engine::LogLevel level, const std::string& m) {
            if (level == engine::LogLevel::Error) {
                errors.push_back(m);
            }
        });
        SettingsStore store(file);
        engine::Log::setSink(nullptr);

        // The replacement starts empty, so the 5 written earlier is gone and the default comes
        // back.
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
    // The fixed seed repeats the delays from run to run, though where the child stands when it is
    // killed still varies.
    delays.seed(20261223);
    // The first key not yet known to be saved; all keys below it must be found in every later
    // round.
    int expectedNext = 0;
    for (int round = 0; round < 40; ++round) {
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            SettingsStore store(file);
            // The loop has no end, so the child never returns into the test framework. It may
            // write a key again that the previous child saved but did not live to report.
            for (int i = expectedNext;; ++i) {
                store.setInt("k" + std::to_string(i), i);
                store.setString("last", std::to_string(i));
                // The report goes out only after both writes have returned, so a number in the
                // pipe is a promise that its key is in the file.
                if (write(ack[1], &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
            }
        }
        // The parent must drop its own copy of the writing end; otherwise the read loop below
        // would wait forever instead of seeing the end of the pipe.
        close(ack[1]);
        // The delay lies between 2,000 and 31,999 microseconds, so some kills come early, around
        // the opening of the store, and others amid the writes.
        usleep(static_cast<useconds_t>(2000 + delays.nextLong() % 30000));
        kill(child, SIGKILL);
        // Waiting makes sure the child is gone, and its file locks with it, before the store is
        // opened here.
        waitpid(child, nullptr, 0);
        // If the child died before reporting anything, the keys of earlier rounds are still
        // checked. In a first round without reports this is -1 and the check loop does not run.
        int lastAcknowledged = expectedNext - 1;
        int value = 0;
        // The pipe keeps its contents after the writer's death, so the last number read is the
        // last write reported.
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

namespace {

// Runs `check` in a child process that may not write files it does not own (root gives up its
// rights for it); the child's exit status is the check's result.
int runUnprivileged(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // The group has to go first: once the user is no longer root, setgid would be refused.
        // Status 90 tells a failure here from a failed check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(90);
        }
        // _exit leaves without running destructors, so the child's copies of the parent's objects
        // do not delete the temporary folder the parent still needs.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 99 means that the child was ended by a signal and has no exit status of its own.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// The store's messages while `body` runs.
std::vector<std::string> logged(const std::function<void()>& body) {
    std::vector<std::string> messages;
    engine::Log::setSink([&](engine::LogLevel, const std::string& m) { messages.push_back(m); });
    body();
    // The sink refers to the local list, so it must be removed before the function returns.
    engine::Log::setSink(nullptr);
    return messages;
}

// True only for a single message that contains the text and does not speak of moving, so repeated
// warnings fail as well.
bool mentions(const std::vector<std::string>& messages, const std::string& text) {
    return messages.size() == 1 && messages[0].find(text) != std::string::npos &&
           messages[0].find("moved") == std::string::npos;
}

// A store file with gold 5 in a folder the unprivileged child can enter but not write.
fs::path savedGold(const TemporarySettingsStore& temp) {
    const fs::path folder = temp.folder() / "shared";
    fs::create_directories(folder);
    // The store is a temporary that closes at the end of this statement, before the file loses its
    // write permission.
    SettingsStore(folder / "settings.sqlite3").setInt("gold", 5);
    fs::permissions(temp.folder(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    // The owner loses the right to write too, so the file is also read-only when the tests do not
    // run as root and the child keeps its user.
    fs::permissions(folder / "settings.sqlite3", fs::perms::owner_read | fs::perms::others_read);
    return folder / "settings.sqlite3";
}

} // namespace

// Read-only is not damage: the file stays as it is, the game plays on its progress in memory and
// says once that nothing will be saved.
TEST(SettingsStore, AReadOnlyFileIsKeptAndPlayedInMemoryWithOneWarning) {
    TemporarySettingsStore temp;
    const fs::path file = savedGold(temp);
    const int result = runUnprivileged([&] {
        std::unique_ptr<SettingsStore> store;
        // The capture covers the opening and both writes, so the one message allowed must serve
        // for all three.
        const auto messages = logged([&] {
            store = std::make_unique<SettingsStore>(file);
            store->setInt("gold", 7);
            store->setInt("gold", 8);
        });
        return store->getInt("gold", 0) == 8 && store->isSavingDisabled() &&
                       mentions(messages, "cannot be written")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(movedAside(file.parent_path()).empty());
    // The child saw 8, but only in its memory; the file still holds the 5 from before.
    EXPECT_EQ(SettingsStore(file).getInt("gold", 0), 5);
}

// Nothing is moved where nothing can move, and the messages say what did happen.
TEST(SettingsStore, AStoreThatCannotBeCreatedOrMovedSaysSoAndMovesNothing) {
    TemporarySettingsStore temp;
    const fs::path file = savedGold(temp);
    std::ofstream(file.parent_path() / "damaged.sqlite3", std::ios::binary) << std::string(8192, '\x5a');
    const int result = runUnprivileged([&] {
        const auto created =
            logged([&] { SettingsStore(file.parent_path() / "new.sqlite3").setInt("gold", 1); });
        const auto damaged = logged([&] { SettingsStore(file.parent_path() / "damaged.sqlite3"); });
        // The two checks add up in the exit status: 1 for the store that could not be created, 2
        // for the damaged one, 3 for both.
        return (mentions(created, "cannot be created") ? 0 : 1) +
               (damaged.size() == 1 && damaged[0].find("could not be moved aside") != std::string::npos ? 0
                                                                                                        : 2);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::exists(file.parent_path() / "damaged.sqlite3"));
    EXPECT_TRUE(movedAside(file.parent_path()).empty());
}

// Another program holding the file is not damage: the store waits a bounded time, then says the
// data directory is in use, and the file is left alone.
TEST(SettingsStore, AFileLockedByAnotherProgramIsBusyNotCorrupt) {
    TemporarySettingsStore temp;
    const fs::path file = temp.folder() / "locked.sqlite3";
    SettingsStore(file).setInt("gold", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The transaction stays open, so the lock is held while the store tries to open the file. Its
    // change to 6 is never committed.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET value = 6;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try {
        // The short wait bounds how long the constructor keeps trying before it throws.
        SettingsStore store(file, std::chrono::milliseconds(100));
        ADD_FAILURE() << "opened a locked store";
    } catch (const engine::SettingsStoreBusy& busy) {
        EXPECT_NE(std::string(busy.what()).find("is in use"), std::string::npos) << busy.what();
    }
    // The rollback discards the 6, which is why 5 is read at the end.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(movedAside(temp.folder()).empty());
    EXPECT_EQ(SettingsStore(file).getInt("gold", 0), 5);
}

// A write that fails for a passing reason is kept, read back, and saved with the next change.
TEST(SettingsStore, AFailedWriteIsKeptAndSavedWithTheNextChange) {
    TemporarySettingsStore temp;
    const fs::path file = temp.folder() / "busy.sqlite3";
    SettingsStore store(file, std::chrono::milliseconds(50));
    store.setInt("gold", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // This takes the write lock without changing anything, so the store's writes fail after their
    // 50 milliseconds until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto messages = logged([&] {
        store.setInt("gold", 120);
        store.setString("level_progresslevel_3", "1");
    });
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.getInt("gold", 0), 120);
    // Listing keys must include those that so far exist only in memory.
    EXPECT_EQ(store.keysWithPrefix("level_progress"), std::vector<std::string>{"level_progresslevel_3"});
    // Two writes failed, but the trouble is reported once.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(store.flush());

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // This write succeeds and takes the two waiting values along with it.
    store.setInt("money", 3);
    EXPECT_FALSE(store.hasUnsavedChanges());
    // A second store has only the file to read from, so it shows that the values were really saved
    // and not just remembered.
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("gold", 0), 120);
    EXPECT_EQ(reopened.getString("level_progresslevel_3", ""), "1");
    EXPECT_EQ(reopened.getInt("money", 0), 3);
}

TEST(SettingsStore, KeepsSixtyFourBitValues) {
    TemporarySettingsStore temp;
    temp.store().setInt64("saved_time", 4'102'444'800); // 2100-01-01
    EXPECT_EQ(temp.reopen().getInt64("saved_time", 0), 4'102'444'800);
    // The value is above the largest int, 2,147,483,647; cut to 32 bits it would read as
    // -192,522,496.
    EXPECT_EQ(temp.store().getInt("saved_time", 0), INT_MAX); // an int reader sees it clamped, never wrapped
}
