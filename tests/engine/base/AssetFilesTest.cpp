/*
 * Builds a throwaway directory tree with one file inside the asset root, one outside it and a link
 * from inside to outside, then reads through an AssetFiles opened on the inner folder. Paths that
 * stay within the root give their text. The others must look exactly like a missing file.
 */
#include "engine/base/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ostrevan-assets-XXXXXX").string();
        // mkdtemp fills in the X's within the string itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top = pattern;
        fs::create_directories(top / "assets" / "Interface");
        std::ofstream(top / "assets" / "Interface" / "a.txt") << "inside";
        std::ofstream(top / "secret.txt") << "outside";
        // By name the link lies inside the root, so only resolving it shows that its target does
        // not.
        fs::create_symlink(top / "secret.txt", top / "assets" / "link.txt");
    }
    void TearDown() override { fs::remove_all(top); }

    fs::path top;
};

TEST_F(AssetFilesTest, ReadsFilesInsideTheRoot) {
    engine::AssetFiles files(top / "assets");
    EXPECT_EQ(files.readText("Interface/a.txt"), "inside");
    EXPECT_EQ(files.readText("Interface/../Interface/a.txt"), "inside");
    EXPECT_TRUE(files.exists("Interface/a.txt"));
}

TEST_F(AssetFilesTest, PathsLeavingTheRootOrMissingReadAsEmpty) {
    engine::AssetFiles files(top / "assets");
    const std::vector<std::string> outside = {
        "../secret.txt", "Interface/../../secret.txt", (top / "secret.txt").string(),
        "link.txt",      "Interface/missing.txt",      "",
        "Interface"};
    for (const std::string& path : outside) {
        EXPECT_FALSE(files.exists(path)) << path;
        EXPECT_EQ(files.readText(path), "") << path;
    }
}
