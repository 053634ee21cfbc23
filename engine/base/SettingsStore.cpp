/*
 * Stores settings as key and value rows in a SQLite database and keeps the game running when the
 * file cannot be used. open() chooses by result code: use the file, throw when it is locked, move
 * it aside when it is damaged, or go on in memory. Every setter ends in write(), which first
 * retries the values in unsaved_ that could not be stored earlier; the getters look there before
 * they ask the database. Statements belong to one connection, so they are dropped and prepared
 * anew whenever the connection changes.
 */
#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

#include <climits>
#include <cstdlib>
#include <set>
#include <sqlite3.h>
#include <system_error>

namespace engine {

// A prepared statement that is reset after every use.
class SettingsStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // A failed prepare leaves a null statement, which the bool operator reports and
        // sqlite3_finalize accepts.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

    // Resets the statement when the caller's scope ends, on every return path. Without the reset a
    // finished read could hold its lock or snapshot open; clearing the bindings keeps one call's
    // key and value out of the next.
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

// SQLite's extended codes carry the primary code in their low 8 bits: SQLITE_BUSY_SNAPSHOT is 517,
// and 517 & 0xff is 5, SQLITE_BUSY. Comparing the full code would miss such variants.
int primaryCode(int code) {
    return code & 0xff;
}

bool isBusy(int code) {
    return primaryCode(code) == SQLITE_BUSY || primaryCode(code) == SQLITE_LOCKED;
}

// The file's contents are not a sound database: the only case for moving it aside.
bool isDamage(int code) {
    return primaryCode(code) == SQLITE_CORRUPT || primaryCode(code) == SQLITE_NOTADB;
}

// The file is sound but may not be written.
bool isReadOnly(int code) {
    return primaryCode(code) == SQLITE_READONLY || primaryCode(code) == SQLITE_PERM ||
           primaryCode(code) == SQLITE_CANTOPEN;
}

// The value column has no declared type, so SQLite keeps a value as it was bound: the text "12"
// stays text and the number 12 stays an integer. holdsNumber() depends on this.
const char* const createTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

} // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout)
    : file_(file), shownFile_(file), busyTimeout_(busyTimeout) {
    open();
}

SettingsStore::~SettingsStore() {
    closeDatabase();
}

// Before any store is opened or installed, this makes one that lives in memory, so callers get a
// working store but nothing is saved.
SettingsStore& SettingsStore::shared() {
    auto& store = sharedStore();
    if (!store) {
        store = std::make_shared<SettingsStore>(std::filesystem::path());
    }
    return *store;
}

void SettingsStore::openShared(const std::filesystem::path& file) {
    // The new store is built before the old one is let go, so if its constructor throws, the old
    // one stays in use. A reference obtained from shared() does not keep the replaced store alive.
    sharedStore() = std::make_shared<SettingsStore>(file);
}

void SettingsStore::installShared(std::shared_ptr<SettingsStore> store) {
    sharedStore() = std::move(store);
}

void SettingsStore::open() {
    if (file_.empty()) {
        openInMemory();
        return;
    }
    std::error_code ignored;
    // A failure here is ignored because opening the file then fails too and is handled below.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // Asked before opening, since the create flag would bring the file into being. It later tells
    // an existing file that must be preserved from one that could not be created.
    const bool existed = std::filesystem::exists(file_, ignored);
    const int result = openAndVerify(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Copied into a string now, because the text belongs to the connection and the branches below
    // close it.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    if (result == SQLITE_OK) {
        // SQLite may open a write-protected file read-only and still report success, so this has
        // to be asked separately.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            keepReadOnlyCopy("the file is read-only");
        }
        return;
    }
    if (isBusy(result)) {
        // Called from the constructor, so the throw means the destructor never runs; the
        // connection has to be closed here.
        closeDatabase();
        throw SettingsStoreBusy("the data directory " + file_.parent_path().string() + " is in use: " +
                                file_.filename().string() + " stayed locked by another program for " +
                                std::to_string(busyTimeout_.count()) + " ms");
    }
    if (isDamage(result)) {
        moveAsideAndRecreate(reason);
    } else if (existed) {
        keepReadOnlyCopy(reason);
    } else {
        Log::error("settings store " + file_.string() + " cannot be created (" + reason +
                   "); progress is kept in memory only and will not be saved");
        savingDisabled_ = true;
        openInMemory();
    }
}

// Opens the file, or a memory database when file_ is empty, and returns SQLITE_OK or the code of
// the step that failed. On failure the connection is left in place so that the caller can read its
// error message; closeDatabase() releases it.
int SettingsStore::openAndVerify(int flags) {
    closeDatabase();
    const std::string name = file_.empty() ? ":memory:" : file_.string();
    int result = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        return result;
    }
    // Set before the first statement, so that the setup below can already wait for another
    // program's lock.
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    // WAL with full sync: a commit is on disk when the write returns, and a crash mid-write leaves
    // the previous state intact.
    const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") + createTable;
    result = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        return result;
    }
    sqlite3_stmt* check = nullptr;
    result = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(check);
        if (result == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // The check reports trouble as rows of text rather than as an error code, with the
            // single row "ok" for a sound file. Any other text is turned into SQLITE_CORRUPT, so
            // that open() takes the path for damage.
            result = verdict != nullptr && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    if (result != SQLITE_OK) {
        return result;
    }
    prepareStatements();
    return select_ && upsert_ && erase_ ? SQLITE_OK : SQLITE_ERROR;
}

void SettingsStore::openInMemory() {
    // An empty file_ is what makes openAndVerify() choose memory. The original path stays in
    // shownFile_ for messages and for copying.
    file_.clear();
    openAndVerify(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// Leaves the file untouched and moves the game to a memory database filled from it. If neither way
// of reading works, the memory database starts empty.
void SettingsStore::keepReadOnlyCopy(const std::string& reason) {
    closeDatabase();
    const std::string source = shownFile_.string();
    openInMemory();
    sqlite3* file = nullptr;
    bool copied = false;
    // A read-only folder keeps even a reader from the journal's shared memory; then the file is read
    // as it stands.
    for (const std::string& name : {source, "file:" + source + "?immutable=1"}) {
        if (sqlite3_open_v2(name.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK) {
            sqlite3_backup* backup = sqlite3_backup_init(db_, "main", file, "main");
            // A step of -1 copies all pages in one call, and only SQLITE_DONE means the copy is
            // complete.
            copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            sqlite3_backup_finish(backup);
        }
        // A failed open can still leave a handle behind, so it is closed in either case.
        sqlite3_close_v2(file);
        file = nullptr;
        if (copied) {
            break;
        }
    }
    // The copy replaces the whole memory database, including the table made by openInMemory(). The
    // table is created again in case the source had none, and the statements are prepared against
    // the copied contents.
    sqlite3_exec(db_, createTable, nullptr, nullptr, nullptr);
    prepareStatements();
    savingDisabled_ = true;
    Log::warning("settings store " + source + " cannot be written (" + reason + "); it is kept as it is" +
                 (copied ? " and the game goes on with its progress"
                         : ", could not be read either, and the game "
                           "goes on with a fresh progress") +
                 " in memory: nothing will be saved");
}

// Renames a damaged file instead of deleting it and starts an empty one under the old name. The
// connection is closed first, so that the files are no longer in use when they are renamed.
void SettingsStore::moveAsideAndRecreate(const std::string& reason) {
    closeDatabase();
    if (file_.empty()) {
        Log::error("settings store in memory failed: " + reason);
        return;
    }
    std::filesystem::path aside = file_;
    // The time keeps copies from different moments apart: at time 1000, save.db becomes
    // save.db.corrupt-1000.
    aside += ".corrupt-" + std::to_string(WallClock::current().now());
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        // Logged before openInMemory(), which clears the path named here.
        Log::error("settings store " + file_.string() + " is damaged (" + reason +
                   ") and could not be moved aside (" + error.message() +
                   "); it is kept as it is and progress is kept in memory only");
        savingDisabled_ = true;
        openInMemory();
        return;
    }
    // SQLite finds a journal by the database's name plus a suffix. Moving both along keeps the
    // damaged database together with its last writes, and keeps an old journal from lying beside
    // the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        std::filesystem::rename(from, to, error); // absent journals are nothing to move
    }
    const int result = openAndVerify(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == SQLITE_OK) {
        Log::error("settings store " + file_.string() + " is damaged (" + reason + "); moved to " +
                   aside.string() + " and started anew");
        committed();
        return;
    }
    Log::error("settings store " + file_.string() + " is damaged (" + reason + "); moved to " +
               aside.string() + ", but a new one cannot be created (" + sqlite3_errstr(result) +
               "); progress is kept in memory only");
    savingDisabled_ = true;
    openInMemory();
}

void SettingsStore::prepareStatements() {
    select_ = std::make_unique<Statement>(db_, "SELECT value FROM settings WHERE key = ?1");
    upsert_ = std::make_unique<Statement>(db_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON "
                                               "CONFLICT(key) DO UPDATE SET value = excluded.value");
    erase_ = std::make_unique<Statement>(db_, "DELETE FROM settings WHERE key = ?1");
}

void SettingsStore::closeDatabase() {
    // Statements are finalized before their connection closes; otherwise sqlite3_close_v2 would
    // keep the connection open behind the scenes until the last one is gone.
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

// The waiting change for a key, or null. A waiting removal counts as a change too, so the readers
// must treat it as "not there" rather than fall through to the older row in the database.
const SettingsStore::Unsaved* SettingsStore::unsaved(const std::string& key) const {
    const auto found = unsaved_.find(key);
    return found == unsaved_.end() ? nullptr : &found->second;
}

bool SettingsStore::has(const std::string& key) const {
    if (const Unsaved* waiting = unsaved(key)) {
        return !waiting->removed;
    }
    if (!select_) {
        return false;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(use.stmt) == SQLITE_ROW;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    const std::int64_t value = getInt64(key, defaultValue);
    // Values outside the int range are clamped, not wrapped: a stored 3000000000 reads as
    // 2147483647.
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::int64_t SettingsStore::getInt64(const std::string& key, std::int64_t defaultValue) const {
    if (const Unsaved* waiting = unsaved(key)) {
        // Text that still waits is read by its leading digits, as SQLite does for stored text:
        // "12abc" gives 12 and "abc" gives 0. The answer therefore does not change once the value
        // is saved.
        return waiting->removed ? defaultValue
               : waiting->text  ? std::atoll(waiting->string.c_str())
                                : waiting->number;
    }
    if (!select_) {
        return defaultValue;
    }
    // Lives until the function returns, so the column is read before the statement is reset.
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(use.stmt) == SQLITE_ROW ? sqlite3_column_int64(use.stmt, 0) : defaultValue;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    return getInt64(key, defaultValue ? 1 : 0) != 0;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    if (const Unsaved* waiting = unsaved(key)) {
        return waiting->removed ? defaultValue
               : waiting->text  ? waiting->string
                                : std::to_string(waiting->number);
    }
    if (!select_) {
        return defaultValue;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(use.stmt) != SQLITE_ROW) {
        return defaultValue;
    }
    const unsigned char* text = sqlite3_column_text(use.stmt, 0);
    // The length comes from SQLite, so text with a zero byte inside is returned whole. The text is
    // fetched first because that call may convert a number and so settle the byte count. A stored
    // NULL reads as empty text, not as the default.
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(use.stmt, 0)) : "";
}

bool SettingsStore::holdsNumber(const std::string& key) const {
    if (const Unsaved* waiting = unsaved(key)) {
        return !waiting->removed && !waiting->text;
    }
    if (!select_) {
        return false;
    }
    auto use = select_->use();
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(use.stmt) == SQLITE_ROW && sqlite3_column_type(use.stmt, 0) == SQLITE_INTEGER;
}

void SettingsStore::setInt(const std::string& key, int value) {
    setInt64(key, value);
}

void SettingsStore::setInt64(const std::string& key, std::int64_t value) {
    Unsaved number;
    number.number = value;
    write(key, number);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    Unsaved text;
    text.text = true;
    text.string = value;
    write(key, text);
}

void SettingsStore::remove(const std::string& key) {
    Unsaved removal;
    removal.removed = true;
    write(key, removal);
}

// Runs one change and returns the raw SQLite code, SQLITE_DONE for success. It neither repairs nor
// queues anything; that is left to write() and flush().
int SettingsStore::store(const std::string& key, const Unsaved& value) {
    const Statement* statement = value.removed ? erase_.get() : upsert_.get();
    if (statement == nullptr || !*statement) {
        // This code counts as neither damage nor read-only, so write() keeps the value waiting.
        return SQLITE_MISUSE;
    }
    auto use = statement->use();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    sqlite3_bind_text(use.stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // A removal binds only the key, as its statement has no second parameter.
    if (value.text) {
        sqlite3_bind_text(use.stmt, 2, value.string.c_str(), static_cast<int>(value.string.size()),
                          SQLITE_TRANSIENT);
    } else if (!value.removed) {
        sqlite3_bind_int64(use.stmt, 2, value.number);
    }
    return sqlite3_step(use.stmt);
}

void SettingsStore::write(const std::string& key, const Unsaved& value) {
    // Writes land in order: while earlier ones wait, this one waits behind them.
    if (!flush()) {
        // One change waits per key, so a newer one replaces the older.
        unsaved_[key] = value;
        return;
    }
    int result = store(key, value);
    if (result == SQLITE_DONE) {
        committed();
        return;
    }
    // Taken before any repair, which closes this connection; the warning below thus names the
    // first cause even when the second attempt fails differently.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    if (isDamage(result)) {
        moveAsideAndRecreate(message); // the file went bad under us: this value goes to the new one
        result = store(key, value);
    } else if (isReadOnly(result)) {
        // From here on the store lives in memory, and the second attempt puts the value there.
        keepReadOnlyCopy(message);
        result = store(key, value);
    }
    if (result == SQLITE_DONE) {
        committed();
    } else {
        unsaved_[key] = value;
        // The key holds the store's path, so a store that keeps failing is reported once per
        // process.
        Log::warningOnce("settings store unsaved " + shownFile_.string(),
                         "settings store " + shownFile_.string() + " could not save " + key + " (" + message +
                             "); it is kept and saved with the next change");
    }
}

// Stores waiting changes one at a time and drops each only after it is stored. The first failure
// stops the loop, leaving that change and the rest for the next write. True means nothing waits
// any longer.
bool SettingsStore::flush() {
    while (!unsaved_.empty()) {
        const auto first = unsaved_.begin();
        if (store(first->first, first->second) != SQLITE_DONE) {
            return false;
        }
        unsaved_.erase(first);
        committed();
    }
    return true;
}

void SettingsStore::committed() const {
    if (afterCommit_) {
        afterCommit_();
    }
}

// Merges the stored keys with the waiting changes: a waiting removal hides a stored key, and a
// waiting value adds a new one. The set keeps the result sorted and free of duplicates.
std::vector<std::string> SettingsStore::keysWithPrefix(const std::string& prefix) const {
    std::set<std::string> keys;
    sqlite3_stmt* stmt = nullptr;
    if (db_ &&
        sqlite3_prepare_v2(db_, "SELECT key FROM settings WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, prefix.c_str(), static_cast<int>(prefix.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            keys.emplace(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
    }
    sqlite3_finalize(stmt);
    for (const auto& [key, value] : unsaved_) {
        if (key.compare(0, prefix.size(), prefix) == 0) {
            if (value.removed) {
                keys.erase(key);
            } else {
                keys.insert(key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

} // namespace engine
