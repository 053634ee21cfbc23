#pragma once

// A recorded run of the game, written by `--record FILE` and checked by `--replay FILE`.
//
// The file is text, one record per line, fields separated by single spaces, in this order:
//
//   ostrevan-replay 1                    what the file is, and its format version
//   game 1.4.0                           the version of the game that recorded it
//   options --level level_1 --autoplay   the launch options that shape the run (--level, --autoplay,
//                                        --start, --autoplay-until, --seed; --seed always)
//   clock 1700000000 3600                the wall clock at frame 0 (Unix seconds; it moves on one second
//                                        per 60 frames) and the time zone (seconds east of UTC)
//   window 1280 720                      the frame size in pixels the design area was fitted to
//   setting n KEY VALUE                  the settings store as the run found it, one line per key:
//   setting t KEY VALUE                  n a number, t a text; KEY and VALUE percent-encoded (VALUE may
//                                        be empty)
//   then, by frame (frames count from 0; a line never names an earlier frame than the one before):
//   input F touch began|moved|ended|cancelled X Y   a player's touch, in design points
//   input F back                                    the back key
//   input F key NAME                                a key pressed, by name (percent-encoded)
//   input F action CODE VALUE                       a bound key or button (CODE an InputAction): VALUE
//                                                   1 pressed, 0 released, or a stick's position
//   auto F began|moved|ended|cancelled X Y          a touch the autoplayer made during frame F
//   check F level NAME PART=HASH...                 at the start of frame F: level NAME had ended
//   check F run PART=HASH...                        the end of the run, after its last frame (the
//                                                   last check, F the end line's)
//   end F SUM                            the frames run, and the FNV-1a 64-bit hash of every byte before
//                                        this line (16 hex digits): a damaged or cut file is refused
//
// PART is heroes, enemies, battle, balances or progress (see BattleDigest), HASH 16 hex digits.
// Numbers of points are written so that they read back to the same float.

#include "engine/scene/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A part of the battle state and its hash, in the order BattleDigest lists them.
using DigestParts = std::vector<std::pair<std::string, std::uint64_t>>;

struct ReplayHeader {
    std::string gameVersion;
    std::vector<std::string> options;
    std::int64_t clockStart = 0;
    std::int64_t timeZone = 0; // seconds east of UTC
    int width = 0;
    int height = 0;
    struct Setting {
        std::string key;
        bool number = false;
        std::string value;
    };
    std::vector<Setting> settings;
};

struct ReplayInput {
    std::int64_t frame = 0;
    engine::InputEvent event;
};

struct ReplayCheck {
    std::int64_t frame = 0;
    std::string level; // the level that ended; empty: the end of the run
    DigestParts parts;
};

struct ReplayFile {
    static constexpr int formatVersion = 1;
    static constexpr std::uintmax_t largestFile = 64 * 1024 * 1024;

    // What is wrong with a file, naming it and the line.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error ("line N: ...") for anything but a whole, sound replay of this format.
    static ReplayFile read(std::istream& in);
    // As read, the message starting with the file's name; also for a file that cannot be read.
    static ReplayFile load(const std::filesystem::path& file);

    ReplayHeader header;
    std::vector<ReplayInput> inputs;
    std::vector<ReplayInput> injected; // touches only
    std::vector<ReplayCheck> checks;
    std::int64_t endFrame = 0;
};

// Writes a replay as the run goes: the header at once, then every line as it happens (flushed, so a
// run that stops on the way leaves what it did), and the end line last.
class ReplayWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    ReplayWriter(const std::filesystem::path& file, const ReplayHeader& header);

    void input(std::int64_t frame, const engine::InputEvent& event);
    void injected(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point);
    void check(const ReplayCheck& check);
    void end(std::int64_t frames);

private:
    void line(const std::string& text);

    std::filesystem::path file_;
    std::ofstream out_;
    std::uint64_t sum_;
};
