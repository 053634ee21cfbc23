#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

#include <sqlite3.h>
#include <system_error>

namespace engine {

// A prepared statement that is reset after every use.
class SettingsStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

    struct Use {
        sqlite3_stmt* stmt;
        ~Use() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    };
    Use use() const { return Use{stmt_}; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

namespace {

std::shared_ptr<SettingsStore>& sharedStore() {
    static std::shared_ptr<SettingsStore> store;
    return store;
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_IOERR || primary == SQLITE_PERM || primary == SQLITE_READONLY;
}

} // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) {
    open();
}

SettingsStore::~SettingsStore() {
    closeDatabase();
}

SettingsStore& SettingsStore::shared() {
    auto& store = sharedStore();
    if (!store) {
        store = std::make_shared<SettingsStore>(std::filesystem::path());
    }
    return *store;
}

void SettingsStore::openShared(const std::filesystem::path& file) {
    sharedStore() = std::make_shared<SettingsStore>(file);
}

void SettingsStore::installShared(std::shared_ptr<SettingsStore> store) {
    sharedStore() = std::move(store);
}

void SettingsStore::open() {
    if (openAndVerify()) {
        return;
    }
    moveAsideAndRecreate(db_ ? sqlite3_errmsg(db_) : "cannot open");
}

bool SettingsStore::openAndVerify() {
    closeDatabase();
    if (!file_.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    const std::string name = file_.empty() ? ":memory:" : file_.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with full sync: a commit is on disk when the write returns, and a crash mid-write leaves
    // the previous state intact.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK || !checkIntegrity()) {
        return false;
    }
    prepareStatements();
    return select_ && upsert_ && erase_;
}

void SettingsStore::moveAsideAndRecreate(const std::string& reason) {
    closeDatabase();
    if (file_.empty()) {
        Log::error("settings store in memory failed: " + reason);
        return;
    }
    const std::string stamp = ".corrupt-" + std::to_string(WallClock::current().now());
    std::filesystem::path aside = file_;
    aside += stamp;
    Log::error("settings store " + file_.string() + " is unreadable (" + reason + "); moved to " +
               aside.string() + " and started anew");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        std::error_code error;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, to, error);
            if (error) {
                std::filesystem::remove(from, error);
            }
        }
    }
    if (!openAndVerify()) {
        Log::error("settings store " + file_.string() +
                   " cannot be created; progress is kept in memory only");
        file_.clear();
        openAndVerify();
    }
    committed();
}

void SettingsStore::prepareStatements() {
    select_ = std::make_unique<Statement>(db_, "SELECT value FROM settings WHERE key = ?1");
    upsert_ = std::make_unique<Statement>(db_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON "
                                               "CONFLICT(key) DO UPDATE SET value = excluded.value");
    erase_ = std::make_unique<Statement>(db_, "DELETE FROM settings WHERE key = ?1");
}

void SettingsStore::closeDatabase() {
    select_.reset();
    upsert_.reset();
    erase_.reset();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SettingsStore::checkIntegrity() const {
    sqlite3_stmt* stmt = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}

bool SettingsStore::has(const std::string& key) const {
    if (!select_) {
        return false;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(use.stmt) == SQLITE_ROW;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    if (!select_) {
        return defaultValue;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(use.stmt) == SQLITE_ROW ? sqlite3_column_int(use.stmt, 0) : defaultValue;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    return getInt(key, defaultValue ? 1 : 0) != 0;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    if (!select_) {
        return defaultValue;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(use.stmt) != SQLITE_ROW) {
        return defaultValue;
    }
    const unsigned char* text = sqlite3_column_text(use.stmt, 0);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(use.stmt, 0)) : "";
}

void SettingsStore::setInt(const std::string& key, int value) {
    write(key, [value](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 2, value); });
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    write(key, [&value](sqlite3_stmt* stmt) {
        sqlite3_bind_text(stmt, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SettingsStore::write(const std::string& key, const std::function<void(sqlite3_stmt*)>& bindValue) {
    for (int attempt = 0; attempt < 2 && upsert_; ++attempt) {
        int result;
        {
            auto use = upsert_->use();
            sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            bindValue(use.stmt);
            result = sqlite3_step(use.stmt);
        }
        if (result == SQLITE_DONE) {
            committed();
            return;
        }
        const std::string message = sqlite3_errmsg(db_);
        if (!isDamage(result)) {
            Log::error("settings store could not save " + key + ": " + message);
            return;
        }
        // The file went bad under us: start a new one and save this value there.
        moveAsideAndRecreate(message);
    }
}

void SettingsStore::remove(const std::string& key) {
    if (!erase_) {
        return;
    }
    auto use = erase_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(use.stmt) != SQLITE_DONE) {
        Log::error("settings store could not remove " + key + ": " + sqlite3_errmsg(db_));
        return;
    }
    committed();
}

void SettingsStore::committed() const {
    if (afterCommit_) {
        afterCommit_();
    }
}

std::vector<std::string> SettingsStore::keysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    sqlite3_stmt* stmt = nullptr;
    if (!db_ ||
        sqlite3_prepare_v2(db_, "SELECT key FROM settings WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        return keys;
    }
    sqlite3_bind_text(stmt, 1, prefix.c_str(), static_cast<int>(prefix.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return keys;
}

} // namespace engine
