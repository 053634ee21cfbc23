// What a replay takes from its file before the game starts: the launch it recorded (and nothing a run
// does not carry), and the settings store, kind for kind, on a fresh store only.
#include "game/app/ReplaySession.h"

#include "engine/base/TemporarySettingsStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Fills in just the launch options and the window size; the rest of the header stays as
// constructed, since these tests do not look at it.
ReplayFile replayWithOptions(std::vector<std::string> options) {
    ReplayFile replay;
    replay.header.options = std::move(options);
    replay.header.width = 2400;
    replay.header.height = 1080;
    return replay;
}

} // namespace

TEST(ReplaySession, AReplayRunsTheRecordedLaunchAsTheCommandLineShowsIt) {
    LaunchOptions commandLine = LaunchOptions::parse({"--replay", "r.replay", "--headless", "--fast"});
    // Joins two sources: level, autoplay and seed come from the recorded options, headless, fast
    // and the replay's path from the command line. The window comes from the header's own width
    // and height, as the recorded options name none.
    const LaunchOptions options = ReplayPlayer::launchOptions(
        replayWithOptions({"--level", "level_25", "--autoplay", "--seed", "9"}), commandLine);
    EXPECT_EQ(options.level, "level_25");
    EXPECT_TRUE(options.autoplay && options.headless && options.fast);
    EXPECT_EQ(options.seed, 9);
    EXPECT_EQ(options.windowWidth, 2400);
    EXPECT_EQ(options.replay, "r.replay");

    // Four launches that a replay must not take over: one importing a save, one recording, one
    // without a seed, and one whose options do not parse. The last must also surface as
    // `ReplayFile::Error`, not as the parser's own exception.
    for (const std::vector<std::string>& carried :
         {std::vector<std::string>{"--import-save", "x.json", "--seed", "1"},
          std::vector<std::string>{"--level", "level_1", "--record", "y", "--seed", "1"},
          std::vector<std::string>{"--level", "level_1"},
          std::vector<std::string>{"--frames", "x", "--seed", "1"}}) {
        EXPECT_THROW(ReplayPlayer::launchOptions(replayWithOptions(carried), commandLine), ReplayFile::Error)
            << carried[0];
    }
}

TEST(ReplaySession, TheRecordedSettingsFillAFreshStoreKindForKind) {
    engine::TemporarySettingsStore temporary;
    ReplayHeader header;
    // "0042" looks like a number but is marked as text; stored as a number it would lose its
    // leading zeros.
    header.settings = {{"gold", true, "250"}, {"player_name", false, "Ann 7"}, {"code", false, "0042"}};
    ReplayPlayer::fillStore(header, temporary.store());
    // The checks use the store that `reopen` returns, not the reference that was filled.
    engine::SettingsStore& store = temporary.reopen();
    EXPECT_TRUE(store.holdsNumber("gold"));
    EXPECT_EQ(store.getInt("gold", 0), 250);
    EXPECT_FALSE(store.holdsNumber("code"));
    EXPECT_EQ(store.getString("code", ""), "0042");
    EXPECT_EQ(store.getString("player_name", ""), "Ann 7");
    // Filling is refused once the store holds settings, so a replay cannot write over an existing
    // game.
    EXPECT_THROW(ReplayPlayer::fillStore(header, store), std::runtime_error); // it holds a game now
}
