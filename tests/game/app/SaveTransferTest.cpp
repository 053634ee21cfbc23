/*
 * Drives SaveTransfer between real store files in a temporary folder, using the real asset
 * catalogs. One test plays a store, exports it to JSON and imports that into a second store. It
 * then compares the two and checks the copy of the old store that was kept aside. The other feeds
 * damaged variants of a good export to the import and requires the target store and the folder
 * listing to stay exactly as they were. Stores are closed before their files are compared byte for
 * byte.
 */
#include "game/app/SaveTransfer.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/SettingsStore.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads in binary so that two stores can be compared byte for byte. A file that cannot be opened
// gives an empty string rather than an error.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and an
// import can read it at once.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

// Export and import on store files of the real game's catalogs, the way the command line runs them.
class SaveTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        std::string pattern = (fs::temp_directory_path() / "ostrevan-save-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a mutable string and
        // afterwards holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A player some way into the campaign, who also turned the music off.
    void play(const fs::path& file) {
        engine::SettingsStore store(file);
        store.setInt(GOLD, 4321);
        store.setInt(MONEY, 12);
        store.setInt(ENERGY, 3);
        store.setBool(LevelProgress::keyPrefix + "level_1", true);
        store.setBool(LevelProgress::keyPrefix + "level_2", true);
        store.setInt(Stash::superAttackItemsKey + "character-2", 4);
        store.setBool(Store::openedKey + "mine", true);
        store.setInt(Store::progressKey + std::string("character-1") + "damage", 2);
        store.setBool("music", false);
    }

    std::vector<fs::path> filesInFolder() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path().filename());
        }
        // Directory iteration has no fixed order, so the names are sorted to make two listings
        // comparable.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path folder;
    SaveTransfer transfer{SaveCatalog::fromAssets()};
};

TEST_F(SaveTransferTest, ASaveCarriedToAnotherStoreBringsTheProgressAndKeepsTheOldStoreAside) {
    const fs::path played = folder / "played.sqlite3", other = folder / "other.sqlite3";
    play(played);
    transfer.exportSave(played, folder / "save.json", "1.0");
    {
        // The inner scope ends this store's life before the file's bytes are taken below.
        engine::SettingsStore store(other);
        store.setInt(GOLD, 5);
        store.setBool(LevelProgress::keyPrefix + "level_7", true);
        store.setBool("sound", false);
    }
    const std::string before = contents(other);

    // The last argument is the time in seconds that ends up in the name of the file kept aside.
    const fs::path aside = transfer.importSave(folder / "save.json", other, 1'700'000'000);

    EXPECT_EQ(aside, folder / "other.sqlite3.before-import-1700000000");
    EXPECT_EQ(contents(aside), before);
    const engine::SettingsStore store(other);
    EXPECT_EQ(transfer.read(store).toJson(""), transfer.read(engine::SettingsStore(played)).toJson(""));
    EXPECT_EQ(store.getInt(GOLD, 0), 4321);
    EXPECT_TRUE(store.getBool(LevelProgress::keyPrefix + "level_2", false));
    EXPECT_FALSE(store.has(LevelProgress::keyPrefix + "level_7")); // the other store's own win is replaced
    // play() stores only progress 2 for this parameter and no value, so the 4 read here was worked
    // out during the transfer.
    EXPECT_EQ(store.getInt(Store::valueKey + std::string("character-1") + "damage", 0),
              4);                               // the second step's value
    EXPECT_FALSE(store.getBool("sound", true)); // preferences stay the player's own
    EXPECT_FALSE(store.has("music"));
}

TEST_F(SaveTransferTest, ABadFileChangesNothingAndSaysWhatIsWrong) {
    const fs::path storeFile = folder / "settings.sqlite3";
    play(storeFile);
    transfer.exportSave(storeFile, folder / "good.json", "1.0");
    const std::string good = contents(folder / "good.json");
    // Each variant differs from the good export in one place. If the searched text is absent, find
    // gives npos and replace throws, so a changed JSON layout cannot silently leave a case
    // undamaged.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {good.substr(0, good.size() - 10), "not a JSON document"},
        {replaced("\"version\" : 1", "\"version\" : 7"), "version 7"},
        {replaced("\"gold\" : 4321", "\"gold\" : -1"), "balances.gold"},
        {replaced("\"level_2\"", "\"level_2000\""), "unknown level"},
        {replaced("\"money\" : 12", "\"money\" : 123456789012345678901234567890"), "balances.money"},
        {std::string(2 << 20, ' '), "too large"},
    };
    const std::string before = contents(storeFile);
    // Taken after good.json was written, so the expected listing holds the store and the good
    // export.
    const auto filesBefore = filesInFolder();
    for (const auto& [text, message] : cases) {
        writeFile(folder / "bad.json", text);
        try {
            transfer.importSave(folder / "bad.json", storeFile, 1'700'000'000);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "imported, expected: " << message;
        } catch (const SaveDocument::Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        EXPECT_EQ(contents(storeFile), before) << message;
        // bad.json was not there when filesBefore was taken, so it must go before the listings are
        // compared.
        fs::remove(folder / "bad.json");
        EXPECT_EQ(filesInFolder(), filesBefore) << message; // no store kept aside, nothing half written
    }
    EXPECT_THROW(transfer.importSave(folder / "missing.json", storeFile, 1'700'000'000), std::runtime_error);
    EXPECT_EQ(contents(storeFile), before);
}
