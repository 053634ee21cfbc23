// The replay file: what the recorder writes reads back whole and exact, and a damaged, cut, foreign or
// newer file is refused naming what is wrong and where.
#include "game/app/ReplayFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a path of its own to record to. The path carries the process id, so test
// processes running side by side do not overwrite each other's file, and nothing exists there
// until `recorded` has run.
class ReplayFileTest : public ::testing::Test {
protected:
    ReplayFileTest()
        : file(fs::temp_directory_path() / ("ostrevan-replay-file-" + std::to_string(getpid()))) {}
    // Removing a path that does not exist is no error, so this also suits a test that never
    // recorded.
    ~ReplayFileTest() override { fs::remove(file); }

    // A recording with a little of everything: settings of both kinds (one text with spaces, one
    // empty), each kind of input, an autoplayer's touch at an awkward point, a level end and the run end.
    std::string recorded() {
        ReplayHeader header;
        header.gameVersion = "1.4.0";
        header.options = {"--level", "level_2", "--autoplay", "--seed", "7"};
        header.clockStart = 1'700'000'123;
        header.timeZone = -12'600;
        header.width = 2400;
        header.height = 1080;
        // The flag tells a number from a text, while the value is held as text for both. The
        // space, the percent sign and the line break would each upset a line of space-separated
        // fields, so they only come back if the writer escapes them.
        header.settings = {
            {"gold", true, "-35"}, {"name with space", false, "a b%c\nd"}, {"empty", false, ""}};
        {
            // The block ends the writer's life before the file is opened for reading, so nothing
            // it still held back is missing from the returned text.
            ReplayWriter writer(file, header);
            // 0.1f goes into the file as 0.100000001. Nine significant digits are enough to bring
            // a float back bit for bit, which the exact comparisons in the reading test rely on.
            writer.input(0, engine::InputEvent::touch(engine::TouchPhase::Began, {0.1f, 1079.999f}));
            writer.input(3, engine::InputEvent::back());
            // The same frame as the input before it: frames may repeat, and the order within one
            // is kept, but they may not go back.
            writer.input(3, engine::InputEvent::key("Left Shift"));
            writer.input(4, engine::InputEvent::action(5, 1));
            writer.input(4, engine::InputEvent::action(32, -650));
            // Kept apart from the player's inputs: it is written as an "auto" line and read back
            // into `injected`, not `inputs`.
            writer.injected(4, engine::TouchPhase::Cancelled, {1.0f / 3.0f, 7e-8f});
            // A hash with a leading zero digit and one that is all zeros: each must still fill 16
            // hex digits in the file.
            writer.check({900, "level_2", {{"heroes", 0x0123456789abcdefULL}, {"enemies", 0}}});
            // An empty level name marks the check of the run's end, written as "run". It has to be
            // the last check and to carry the same frame as the end line, 950 here.
            writer.check({950, "", {{"progress", ~0ULL}}});
            writer.end(950);
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path file;
};

TEST_F(ReplayFileTest, WhatTheRecorderWritesReadsBackExactly) {
    // Called for the file it leaves behind; the returned text is not needed here.
    recorded();
    const ReplayFile replay = ReplayFile::load(file);
    EXPECT_EQ(replay.header.gameVersion, "1.4.0");
    EXPECT_EQ(replay.header.options,
              (std::vector<std::string>{"--level", "level_2", "--autoplay", "--seed", "7"}));
    EXPECT_EQ(replay.header.clockStart, 1'700'000'123);
    EXPECT_EQ(replay.header.timeZone, -12'600);
    EXPECT_EQ(replay.header.width, 2400);
    ASSERT_EQ(replay.header.settings.size(), 3u);
    EXPECT_TRUE(replay.header.settings[0].number);
    EXPECT_EQ(replay.header.settings[0].value, "-35");
    EXPECT_EQ(replay.header.settings[1].key, "name with space");
    EXPECT_EQ(replay.header.settings[1].value, "a b%c\nd");
    EXPECT_FALSE(replay.header.settings[1].number);
    EXPECT_EQ(replay.header.settings[2].value, "");

    // Five, although six touches, keys and actions were written: the autoplayer's touch is not
    // counted among them.
    ASSERT_EQ(replay.inputs.size(), 5u);
    EXPECT_EQ(replay.inputs[0].event.point, (engine::Vec2{0.1f, 1079.999f}));
    EXPECT_EQ(replay.inputs[1].event.kind, engine::InputEvent::Kind::Back);
    EXPECT_EQ(replay.inputs[2].frame, 3);
    EXPECT_EQ(replay.inputs[2].event.keyName, "Left Shift");
    // The first number is the position in `inputs`, not the frame: entries 3 and 4 are the two
    // actions recorded in frame 4.
    for (const auto& [input, code, value] : {std::tuple{3, 5, 1}, std::tuple{4, 32, -650}}) {
        EXPECT_EQ(replay.inputs[input].event.kind, engine::InputEvent::Kind::Action);
        EXPECT_EQ(replay.inputs[input].event.code, code);
        EXPECT_EQ(replay.inputs[input].event.value, value);
    }
    ASSERT_EQ(replay.injected.size(), 1u);
    EXPECT_EQ(replay.injected[0].event.phase, engine::TouchPhase::Cancelled);
    EXPECT_EQ(replay.injected[0].event.point, (engine::Vec2{1.0f / 3.0f, 7e-8f}));
    ASSERT_EQ(replay.checks.size(), 2u);
    EXPECT_EQ(replay.checks[0].level, "level_2");
    EXPECT_EQ(replay.checks[0].parts, (DigestParts{{"heroes", 0x0123456789abcdefULL}, {"enemies", 0}}));
    EXPECT_EQ(replay.checks[1].level, "");
    EXPECT_EQ(replay.checks[1].parts, (DigestParts{{"progress", ~0ULL}}));
    EXPECT_EQ(replay.endFrame, 950);
}

// Each bad file is made from a good one by a change; the message names what is wrong.
TEST_F(ReplayFileTest, BadFilesAreRefusedSayingWhy) {
    const std::string good = recorded();
    // Changes the first occurrence only. A pattern that is no longer in the recording is reported
    // by name, and `replace` then throws for the missing position, so a stale case cannot pass
    // unnoticed.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The first `count` lines with their line breaks; `lines(3)` stops just before the clock line,
    // which is the fourth. `count` must not exceed the lines there are: a failed `find` plus one
    // is zero, and the search would begin again at the top.
    const auto lines = [&good](std::size_t count) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < count; ++i) {
            end = good.find('\n', end) + 1;
        }
        return good.substr(0, end);
    };
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", "", "not a replay file"},
        {"foreign", "\x89PNG\r\n\x1a\n", "not a replay file"},
        {"a save document", "{\"version\": 1}\n", "not a replay file"},
        {"newer format", replaced("ostrevan-replay 1", "ostrevan-replay 2"),
         "line 1: replay format version 2; this game reads version 1"},
        {"cut in the header", lines(3), "ends before its \"clock\" line: it was cut short"},
        {"cut before the end", good.substr(0, good.rfind("end ")),
         "ends before its end line: it was cut short"},
        {"a changed byte", replaced("level_2 heroes", "level_3 heroes"), "do not match its sum"},
        {"a changed input", replaced("input 3 back", "input 2 back"), "do not match its sum"},
        {"text after the end", good + "input 951 back\n", "text after the end line"},
        {"no check of the run", replaced("check 950 run progress=ffffffffffffffff\n", ""),
         "no check of the run's end at frame 950"},
        {"a check after the run's", replaced("end 950", "check 950 level x heroes=0000000000000000\nend 950"),
         "a check after the one of the run's end"},
        {"unknown line", replaced("input 3 back", "jump 3"), "line 10: no line \"jump\" here"},
        {"unknown phase", replaced("auto 4 cancelled", "auto 4 lifted"),
         "line 14: no touch phase \"lifted\""},
        {"frames going back", replaced("input 3 key", "input 1 key"), "frame 1 comes after frame 3"},
        {"bad action value", replaced("action 32 -650", "action 32 far"), "a value \"far\" is not a number"},
        {"action without its value", replaced("action 5 1", "action 5"), "\"input\" needs 4 fields, not 3"},
        {"bad coordinate", replaced("touch began 0.1", "touch began x0.1"), "is not a number"},
        {"infinite coordinate", replaced("touch began 0.100000001", "touch began inf"), "not finite"},
        {"bad hash", replaced("enemies=0000000000000000", "enemies=00"), "is not a hash of 16 hex digits"},
        {"bad setting kind", replaced("setting n gold", "setting f gold"), "n (number) or t (text)"},
        {"setting number", replaced("setting n gold -35", "setting n gold lots"), "is not a number"},
        {"broken escape", replaced("name%20with", "name%2"), "broken %-escape"},
        {"huge window", replaced("window 2400 1080", "window 99999 1080"), "a window of 99999x1080"},
        {"missing field", replaced("clock 1700000123 -12600", "clock 1700000123"),
         "\"clock\" needs 2 fields"},
    };
    for (const auto& bad : cases) {
        // Read from memory, so the damaged text never touches the disk and the message carries no
        // path.
        std::istringstream in(bad.text);
        try {
            ReplayFile::read(in);
            ADD_FAILURE() << bad.what << ": read";
        } catch (const ReplayFile::Error& error) {
            // Both the case's name and the full message are printed on a mismatch, since the table
            // gives no other hint of which entry failed.
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << bad.what << ": " << error.what();
        }
    }
}

TEST_F(ReplayFileTest, AMissingFileIsNamed) {
    try {
        // Nothing was recorded in this test, so the path is known to be absent. `load` puts the
        // path in front of the reason.
        ReplayFile::load(file);
        ADD_FAILURE() << "loaded";
    } catch (const ReplayFile::Error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string() + ": cannot be read"), std::string::npos)
            << error.what();
    }
}

} // namespace
