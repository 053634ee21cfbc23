/*
 * Moves progress between a settings store and a save document, and the document to and from a
 * file. read and write are the two halves of the mapping and must cover the same entries, since an
 * import reads back what it wrote and compares. Both file operations build the result under a
 * temporary name beside the target and rename it into place as the last step, so a failure before
 * that leaves the target's progress as it was. The catalog supplies the names of levels, heroes
 * and items to look for.
 */
#include "game/app/SaveTransfer.h"

#include "engine/base/SettingsStore.h"
#include "game/battle/model/LevelManager.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Larger than any saved game could be; a bigger file is not read at all.
constexpr std::uintmax_t largestSaveFile = 1 << 20;

// Entries with a fixed name. A new balance or flag has to be added here as well as in read and
// write, or an import would leave the old value behind when the document carries none.
const std::vector<std::string> savedKeys = {GOLD,
                                            MONEY,
                                            ENERGY,
                                            Stash::energyBonusKey,
                                            Stash::goldX2BonusKey,
                                            Stash::damageBonusKey,
                                            Stash::beginTimeEnergyKey,
                                            Stash::timerEnergyKey,
                                            Store::firstByingKey,
                                            LevelManager::mineTrainingKey};
// Entries whose key ends in the name of a level, hero or item. They are found by prefix, so names
// the catalog no longer lists are cleared too.
const std::vector<std::string> savedPrefixes = {LevelProgress::keyPrefix, Stash::superAttackItemsKey,
                                                Store::openedKey, Store::progressKey, Store::valueKey};

int atLeastZero(int value) {
    return std::max(value, 0);
}

// Appends to the file name itself, without a separator: `settings.sqlite3` with `.importing` gives
// `settings.sqlite3.importing` in the same folder.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string readSmallFile(const fs::path& file) {
    std::error_code error;
    // The size is asked for before anything is loaded. A file of exactly 1048576 bytes still
    // passes, one byte more is refused.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        throw std::runtime_error("cannot read " + file.string() + ": " + error.message());
    }
    if (size > largestSaveFile) {
        throw SaveDocument::Error(file.string() + " is too large to be a saved game");
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // This catches a file that could not be opened. An empty file marks only the output stream as
    // failed, so it goes on as an empty string and is left to the parser.
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return text.str();
}

void copyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": " +
                                 error.message());
    }
}

// SQLite keeps its journal and shared memory in files beside the database. One left from an
// earlier database must not meet a new copy of the same name. Files that do not exist are no
// error.
void removeStoreFiles(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(withSuffix(file, suffix), ignored);
    }
}

} // namespace

SaveDocument SaveTransfer::read(const engine::SettingsStore& store) const {
    SaveDocument save;
    save.gold = atLeastZero(store.getInt(GOLD, BEGIN_GOLD));
    save.money = atLeastZero(store.getInt(MONEY, BEGIN_MONEY));
    // The starting energy is also the upper limit: a stored value above BEGIN_ENERGY comes out as
    // BEGIN_ENERGY, a negative one as 0.
    save.energy = std::clamp(store.getInt(ENERGY, BEGIN_ENERGY), 0, BEGIN_ENERGY);
    save.unlimitedEnergySeconds = atLeastZero(store.getInt(Stash::energyBonusKey, 0));
    save.goldX2Uses = atLeastZero(store.getInt(Stash::goldX2BonusKey, 0));
    save.damageUses = atLeastZero(store.getInt(Stash::damageBonusKey, 0));
    // Only names from the catalog are asked for, so a stored entry for an unknown level does not
    // reach the document.
    for (const std::string& level : catalog_.levels) {
        if (store.getBool(LevelProgress::keyPrefix + level, false)) {
            save.levelsWon.insert(level);
        }
    }
    for (const std::string& hero : catalog_.heroes) {
        // Heroes are listed even with a count of 0, while levels, opened items and progress appear
        // only when there is something to tell.
        save.superAttackItems[hero] = atLeastZero(store.getInt(Stash::superAttackItemsKey + hero, 0));
    }
    save.firstPurchaseDone = store.getBool(Store::firstByingKey, false);
    for (const auto& [item, params] : catalog_.items) {
        if (store.getBool(Store::openedKey + item, false)) {
            save.openedItems.insert(item);
        }
        for (const auto& [param, steps] : params) {
            const int progress =
                std::clamp(store.getInt(Store::progressKey + item + param, 0), 0, steps.count);
            if (progress > 0) {
                save.itemProgress[item][param] = progress;
            }
        }
    }
    save.mineTrainingDone = store.getBool(LevelManager::mineTrainingKey, false);
    return save;
}

// Old entries are removed first because the document leaves out what is not won, opened or bought;
// otherwise an old victory would survive the import. Item and parameter names must come from this
// catalog: `at` throws std::out_of_range for an unknown one.
void SaveTransfer::write(const SaveDocument& save, engine::SettingsStore& store) const {
    for (const std::string& key : savedKeys) {
        store.remove(key);
    }
    for (const std::string& prefix : savedPrefixes) {
        for (const std::string& key : store.keysWithPrefix(prefix)) {
            store.remove(key);
        }
    }
    store.setInt(GOLD, save.gold);
    store.setInt(MONEY, save.money);
    store.setInt(ENERGY, save.energy);
    store.setInt(Stash::energyBonusKey, save.unlimitedEnergySeconds);
    store.setInt(Stash::goldX2BonusKey, save.goldX2Uses);
    store.setInt(Stash::damageBonusKey, save.damageUses);
    for (const std::string& level : save.levelsWon) {
        store.setBool(LevelProgress::keyPrefix + level, true);
    }
    for (const auto& [hero, count] : save.superAttackItems) {
        store.setInt(Stash::superAttackItemsKey + hero, count);
    }
    store.setBool(Store::firstByingKey, save.firstPurchaseDone);
    for (const std::string& item : save.openedItems) {
        store.setBool(Store::openedKey + item, true);
    }
    for (const auto& [item, params] : save.itemProgress) {
        for (const auto& [param, progress] : params) {
            // The shop keeps the value of the last step bought beside the progress.
            const std::vector<int>& values = catalog_.items.at(item).at(param).values;
            store.setInt(Store::progressKey + item + param, progress);
            // Progress counts bought steps from 1 and the values are indexed from 0, so progress 3
            // stores values[2]. With progress 0, or beyond the listed values, no value is stored
            // and the old one is already gone.
            if (progress > 0 && progress <= static_cast<int>(values.size())) {
                store.setInt(Store::valueKey + item + param, values[progress - 1]);
            }
        }
    }
    store.setBool(LevelManager::mineTrainingKey, save.mineTrainingDone);
}

void SaveTransfer::exportSave(const fs::path& storeFile, const fs::path& saveFile,
                              const std::string& gameVersion) const {
    const engine::SettingsStore store(storeFile);
    // The text is complete before the output file is opened, so a store that cannot be read leaves
    // nothing behind.
    const std::string text = read(store).toJson(gameVersion);
    const fs::path partial = withSuffix(saveFile, ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a full disk shows up in the check below and not after the
        // rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw std::runtime_error("cannot write " + saveFile.string());
        }
    }
    std::error_code error;
    fs::rename(partial, saveFile, error);
    if (error) {
        fs::remove(partial, error);
        throw std::runtime_error("cannot write " + saveFile.string());
    }
}

fs::path SaveTransfer::importSave(const fs::path& saveFile, const fs::path& storeFile,
                                  std::int64_t now) const {
    // Parsing comes before the first touch of the store, so a bad document ends here with the
    // store unopened.
    const SaveDocument save = SaveDocument::parse(readSmallFile(saveFile), catalog_);

    // Opening and closing the store folds its journal into the file, so one file is the whole store.
    { const engine::SettingsStore settle(storeFile); }
    const fs::path aside = withSuffix(storeFile, ".before-import-" + std::to_string(now));
    const fs::path staging = withSuffix(storeFile, ".importing");
    copyFile(storeFile, aside);
    // An import that was cut off may have left staging files, and they would mix with the new
    // copy.
    removeStoreFiles(staging);
    copyFile(storeFile, staging);
    bool complete = false;
    {
        engine::SettingsStore next(staging);
        write(save, next);
        // The staged store must report the staging file as its own and read back as the same
        // document. Both sides use an empty version, so only the progress is compared. As read
        // limits its values, a number outside the allowed range fails here too.
        complete = next.file() == staging && read(next).toJson("") == save.toJson("");
    }
    std::error_code error;
    if (complete) {
        // The staged store was closed at the end of the block above, so its contents are in this
        // one file when it takes the old store's place.
        fs::rename(staging, storeFile, error);
    }
    if (!complete || error) {
        removeStoreFiles(staging);
        throw std::runtime_error("cannot write the new store beside " + storeFile.string() +
                                 "; nothing was changed");
    }
    return aside;
}
