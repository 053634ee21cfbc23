#include "game/app/LaunchOptions.h"

#include "game/app/DataDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(LaunchOptions, ReadsFlagsAndValues) {
    const auto options = LaunchOptions::parse({"--headless", "--frames", "120", "--screenshot", "out.png",
                                               "--window", "2400x1080", "--level", "level_5", "--autoplay",
                                               "--fast", "--data-dir", "/tmp/x"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.windowWidth, 2400);
    EXPECT_EQ(options.windowHeight, 1080);
    EXPECT_EQ(options.level, "level_5");
    EXPECT_TRUE(options.autoplay);
    EXPECT_TRUE(options.fast);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    for (const char* start : {"splash", "menu", "map", "shop"}) {
        EXPECT_EQ(LaunchOptions::parse({"--start", start}).start, start);
    }
}

TEST(LaunchOptions, RefusesBadInputNamingTheOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--nope"}, "--nope"},
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--window", "100"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--start", "battle"}, "--start"},
        {{"--export-save"}, "--export-save"},
        {{"--export-save", "a.json", "--import-save", "b.json"}, "--import-save"},
    };
    for (const auto& [arguments, named] : cases) {
        try {
            LaunchOptions::parse(arguments);
            ADD_FAILURE() << "accepted " << arguments[0];
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(LaunchOptions, SaveTransferTakesAFileAndIsOffByDefault) {
    EXPECT_TRUE(LaunchOptions::parse({}).exportSave.empty());
    EXPECT_TRUE(LaunchOptions::parse({}).importSave.empty());
    EXPECT_EQ(LaunchOptions::parse({"--export-save", "out.json"}).exportSave, "out.json");
    EXPECT_EQ(LaunchOptions::parse({"--import-save", "in.json"}).importSave, "in.json");
}

TEST(DataDirectory, OverrideThenXdgThenHome) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(dataDirectory("/given"), "/given");
    EXPECT_EQ(dataDirectory(""), "/xdg/ostrevan");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dataDirectory(""), "/home/p/.local/share/ostrevan");
}
