#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Another program holds the store's file locked for longer than the busy timeout: the data directory
// is in use, and nothing in it was touched.
class SettingsStoreBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persistent key/value store of the player's progress, on SQLite. Every set is committed
// (durably) before it returns, so a killed process loses nothing that was written. Only a damaged
// file (not a database, or failing its integrity check) is moved aside (".corrupt-<unix time>") and
// replaced by a new one. A file that cannot be written (read-only) is kept and read into memory, where
// the game goes on without saving; a write that fails for a passing reason is kept and tried again
// with the next write and at `flush`. Every such turn is logged once, saying what actually happened.
class SettingsStore {
public:
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};

    // Opens or creates the store at `file`; an empty path keeps it in memory. Throws SettingsStoreBusy
    // when another program keeps the file locked past `busyTimeout`.
    explicit SettingsStore(const std::filesystem::path& file,
                           std::chrono::milliseconds busyTimeout = defaultBusyTimeout);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the game uses; in memory until `openShared` names a file.
    static SettingsStore& shared();
    static void openShared(const std::filesystem::path& file);
    // Installs an already open store as the shared one (tests); an empty pointer reverts to memory.
    static void installShared(std::shared_ptr<SettingsStore> store);

    int getInt(const std::string& key, int defaultValue) const;
    std::int64_t getInt64(const std::string& key, std::int64_t defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool has(const std::string& key) const;
    // The value was set as a number (setInt, setInt64, setBool), not as text.
    bool holdsNumber(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, std::int64_t value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    std::vector<std::string> keysWithPrefix(const std::string& prefix) const;

    // Called after every write that reached the file, and after the file was moved aside and
    // recreated: where the file lives in memory (the web page's storage), this copies it to disk.
    void setAfterCommit(std::function<void()> afterCommit) { afterCommit_ = std::move(afterCommit); }

    // Tries the writes that failed again; true when nothing is left unsaved.
    bool flush();
    // Writes that failed and wait for the next try.
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }
    // The file could not be written or created: progress lives in memory until the game ends.
    bool isSavingDisabled() const { return savingDisabled_; }

    // SQLite's own integrity check of the file.
    bool checkIntegrity() const;
    const std::filesystem::path& file() const { return file_; }

private:
    class Statement;

    // A value written or removed while the file refused it.
    struct Unsaved {
        bool removed = false;
        bool text = false;
        std::int64_t number = 0;
        std::string string;
    };

    void open();
    int openAndVerify(int flags);
    void openInMemory();
    void keepReadOnlyCopy(const std::string& reason);
    void moveAsideAndRecreate(const std::string& reason);
    void prepareStatements();
    void closeDatabase();
    void write(const std::string& key, const Unsaved& value);
    int store(const std::string& key, const Unsaved& value);
    const Unsaved* unsaved(const std::string& key) const;
    void committed() const;

    std::filesystem::path file_;
    std::filesystem::path shownFile_; // the file named in messages, kept when the store falls back to memory
    std::chrono::milliseconds busyTimeout_;
    bool savingDisabled_ = false;
    std::map<std::string, Unsaved> unsaved_;
    std::function<void()> afterCommit_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> erase_;
};

} // namespace engine
