/*
 * Pins how a command line becomes LaunchOptions, which input is refused, and the things a launch
 * settles from it: the data folder, the clock offset and the help text. `parse` is given the
 * arguments alone, without the program's name, and reports bad input by throwing
 * `std::invalid_argument`. The tests need no window or game; the help test reads the real
 * localization file from the asset folder.
 */
#include "game/app/LaunchOptions.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/WallClock.h"
#include "engine/scene/InputBindings.h"
#include "game/app/DataDirectory.h"
#include "game/core/Localization.h"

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
    // One parse for each scene, so that a value is seen to come from its own arguments and not
    // from an earlier call.
    for (const char* start : {"splash", "menu", "map", "shop"}) {
        EXPECT_EQ(LaunchOptions::parse({"--start", start}).start, start);
    }
}

TEST(LaunchOptions, RefusesBadInputNamingTheOption) {
    // Each case pairs the arguments with a piece of the expected message. Numbers must be whole
    // ("12x" is refused for its tail) and within range: 10x10 lies under the 64x64 minimum,
    // 30000x30000 over the 7680x4320 maximum. An empty value counts as a missing one. Where two
    // options exclude each other, the message names the one that cannot stay or says why the
    // launch does not fit, as with `--record` beside `--export-save`, which plays no game to
    // record.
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
        {{"--window", "30000x30000"}, "--window needs a size like 1280x720, from 64x64 to 7680x4320"},
        {{"--frames", ""}, "--frames needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--render-layout", ""}, "--render-layout needs a value"},
        {{"--level", ""}, "--level needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--start", "bogus"}, "--start needs one of splash, menu, map, shop, not \"bogus\""},
        {{"--assets", "/nonexistent"}, "--assets: there is no folder \"/nonexistent\""},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be given together"},
        {{"--record", "a", "--export-save", "b"}, "this launch plays none"},
        {{"--replay", "a", "--level", "level_1"}, "--level cannot be given with it"},
        {{"--seed", "3", "--replay", "a"}, "--seed cannot be given with it"},
        {{"--replay", ""}, "--replay needs a value"},
    };
    for (const auto& [arguments, named] : cases) {
        try {
            LaunchOptions::parse(arguments);
            // Reached only when `parse` returned. It records the failure without leaving the loop,
            // so one run reports all the cases that were wrongly accepted.
            ADD_FAILURE() << "accepted " << arguments[0];
        } catch (const std::invalid_argument& error) {
            // Searches for the piece inside the message, so the wording around it may change as
            // long as the option or reason is still named.
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(LaunchOptions, AReplayIsShownHowTheCommandLineAsks) {
    // These options only say how and where the replay is shown, so they may stand beside
    // `--replay`. Options that would change the run itself, such as `--level` and `--seed`, are
    // among the refused cases above.
    const auto options =
        LaunchOptions::parse({"--replay", "r.replay", "--headless", "--fast", "--data-dir", "/tmp/x"});
    EXPECT_EQ(options.replay, "r.replay");
    EXPECT_TRUE(options.headless && options.fast);
    EXPECT_EQ(LaunchOptions::parse({"--record", "r.replay", "--level", "level_2"}).record, "r.replay");
}

TEST(LaunchOptions, SaveTransferTakesAFileAndIsOffByDefault) {
    // An empty path is what says that no transfer was asked for, which works because an empty
    // value cannot be given for an option that needs a file.
    EXPECT_TRUE(LaunchOptions::parse({}).exportSave.empty());
    EXPECT_TRUE(LaunchOptions::parse({}).importSave.empty());
    EXPECT_EQ(LaunchOptions::parse({"--export-save", "out.json"}).exportSave, "out.json");
    EXPECT_EQ(LaunchOptions::parse({"--import-save", "in.json"}).importSave, "in.json");
}

TEST(LaunchOptions, AcceptsTheLargestWindowAnExistingAssetFolderAndEveryStartScene) {
    // The upper bound belongs to the accepted range: 7680x4320 passes. The asset folder has to
    // exist, since `parse` itself looks for it.
    const auto options = LaunchOptions::parse({"--window", "7680x4320", "--assets", OSTREVAN_ASSET_DIR});
    EXPECT_EQ(options.windowWidth, 7680);
    EXPECT_EQ(options.assetDir, OSTREVAN_ASSET_DIR);
    // Walks the parser's own list, so a scene added there is covered here without a change.
    for (const std::string& scene : LaunchOptions::startScenes) {
        EXPECT_EQ(LaunchOptions::parse({"--start", scene}).start, scene);
    }
}

TEST(DataDirectory, OverrideThenXdgThenHome) {
    // The last argument makes `setenv` overwrite, so the expected paths hold whatever environment
    // the tests are run in.
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    // A folder given outright is used as it stands, with no game folder added below it; the two
    // fallbacks do add one.
    EXPECT_EQ(dataDirectory("/given"), "/given");
    EXPECT_EQ(dataDirectory(""), "/xdg/ostrevan");
    // With both variables set the XDG one wins, so it has to go before the path under `HOME` can
    // be seen.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dataDirectory(""), "/home/p/.local/share/ostrevan");
}

TEST(LaunchOptions, TheClockOffsetMovesTheGamesClockEitherWay) {
    // The leading dash must be read as a sign here, not as the start of another option.
    EXPECT_EQ(LaunchOptions::parse({"--clock-offset", "-86400"}).clockOffset, -86400);
    // Larger than a signed 32-bit number can hold (2147483647), so the offset has to be kept in 64
    // bits from parsing to the clock.
    EXPECT_EQ(LaunchOptions::parse({"--clock-offset", "3000000000"}).clockOffset, 3'000'000'000);
    EXPECT_EQ(LaunchOptions::parse({}).clockOffset, 0);
    EXPECT_THROW(LaunchOptions::parse({"--clock-offset", "soon"}), std::invalid_argument);
    const engine::OffsetWallClock ahead(3'000'000'000);
    // Read before the shifted clock: time passing between the two reads can then only widen the
    // difference. That is why the checks allow the offset itself or one more, but nothing less.
    const std::int64_t system = engine::SystemWallClock().now();
    EXPECT_GE(ahead.now() - system, 3'000'000'000);
    EXPECT_LE(ahead.now() - system, 3'000'000'001);
}

TEST(LaunchOptionsTest, HelpAndThePausePopupListTheSameKeysAndButtons) {
    const std::string help = LaunchOptions::usage();
    // Reads the shipped texts, not a sample. The `at` lookups below throw when a language or key
    // is absent, which fails the test as well.
    const auto texts =
        Localization::readTexts(engine::AssetFiles(OSTREVAN_ASSET_DIR).readText("localization.json"));
    // The binding table is the common source: a line added to it must also appear in the help and
    // in both languages' texts, or this loop fails.
    for (const engine::BindingLine& line : engine::bindingLines) {
        EXPECT_NE(help.find(line.keys), std::string::npos) << line.textKey;
        EXPECT_NE(help.find(line.english), std::string::npos) << line.textKey;
        // The popup's lines in both languages; the English one names what --help names.
        const std::string english = texts.at("en").at(line.textKey);
        EXPECT_NE(english.find(line.keys), std::string::npos) << english;
        // The buttons are looked for in the popup's text only; the help is held to the keys and
        // the English description.
        EXPECT_NE(english.find(line.buttons), std::string::npos) << english;
        EXPECT_FALSE(texts.at("ru").at(line.textKey).empty()) << line.textKey;
    }
}
