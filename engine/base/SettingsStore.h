#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key/value store of the player's progress, on SQLite. Every set is committed
// (durably) before it returns, so a killed process loses nothing that was written. A file that is
// corrupt or unreadable is moved aside (".corrupt-<unix time>"), replaced by a new one, and logged.
class SettingsStore {
public:
    // Opens or creates the store at `file`; an empty path keeps it in memory.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the game uses; in memory until `openShared` names a file.
    static SettingsStore& shared();
    static void openShared(const std::filesystem::path& file);
    // Installs an already open store as the shared one (tests); an empty pointer reverts to memory.
    static void installShared(std::shared_ptr<SettingsStore> store);

    int getInt(const std::string& key, int defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    std::vector<std::string> keysWithPrefix(const std::string& prefix) const;

    // Called after every write that reached the file, and after the file was moved aside and
    // recreated: where the file lives in memory (the web page's storage), this copies it to disk.
    void setAfterCommit(std::function<void()> afterCommit) { afterCommit_ = std::move(afterCommit); }

    // SQLite's own integrity check of the file.
    bool checkIntegrity() const;
    const std::filesystem::path& file() const { return file_; }

private:
    class Statement;

    void open();
    bool openAndVerify();
    void moveAsideAndRecreate(const std::string& reason);
    void prepareStatements();
    void closeDatabase();
    void write(const std::string& key, const std::function<void(sqlite3_stmt*)>& bindValue);
    void committed() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> erase_;
    std::function<void()> afterCommit_;
};

} // namespace engine
