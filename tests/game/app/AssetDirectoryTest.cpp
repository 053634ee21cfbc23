/*
 * Checks the order in which an asset folder is chosen: the one given, then an installed copy found
 * from the program's folder, then the build's own. Each test works under a fresh temporary prefix.
 */
#include "game/app/AssetDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

class AssetDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ostrevan-prefix-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string must be writable and is read
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefix = pattern;
        fs::create_directories(prefix / "bin");
    }
    void TearDown() override { fs::remove_all(prefix); }

    fs::path prefix;
};

TEST_F(AssetDirectoryTest, AnInstalledCopyIsFoundFromTheProgramsFolderUnderAnyPrefix) {
    // Without an installed copy the build's own asset folder serves.
    EXPECT_EQ(assetDirectory("", prefix / "bin"), fs::path(OSTREVAN_ASSET_DIR));
    EXPECT_EQ(assetDirectory("", fs::path()), fs::path(OSTREVAN_ASSET_DIR));

    // Paths compare by their text, so any dot segments must be folded for the comparison to hold.
    const fs::path installed = (prefix / "bin" / OSTREVAN_INSTALLED_ASSETS).lexically_normal();
    fs::create_directories(installed);
    EXPECT_EQ(assetDirectory("", prefix / "bin"), installed);
    // A given folder wins over the installed copy.
    EXPECT_EQ(assetDirectory("/elsewhere/assets", prefix / "bin"), fs::path("/elsewhere/assets"));
}

TEST_F(AssetDirectoryTest, TheProgramsFolderHoldsTheRunningProgram) {
    EXPECT_TRUE(fs::exists(programFolder() / "game_app_tests"));
}
