/*
 * Reads and writes the text form of a recorded run. On the way in, a line reader splits each line
 * into fields and keeps a running FNV-1a sum, while the functions below turn the fields into
 * header, inputs and checks. On the way out, the writer formats each record and sends it through
 * one function that writes and sums it. Both sides must sum the same bytes, every line with its
 * newline, because the end line carries the writer's sum for the reader to compare. A change to a
 * record's fields therefore has to be made on both sides.
 */
#include "game/app/ReplayFile.h"

#include "game/app/Fnv1a.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <string_view>
#include <system_error>

namespace {

const std::string magic = "ostrevan-replay";
// Indexed by the value of engine::TouchPhase when writing and cast back to it when reading, so the
// order must stay that of the enum.
const std::array<std::string, 4> phaseNames = {"began", "moved", "ended", "cancelled"};
constexpr int smallestWindow = 64;
constexpr int largestWindow = 7680;

// Fills from the right, lowest four bits first, and keeps the leading zeros: 0x1f becomes fourteen
// zeros and "1f". The reader accepts no other length.
std::string hex16(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xf];
    }
    return text;
}

// Bytes outside printable ASCII, spaces and '%' as %XX.
std::string encode(std::string_view text) {
    // Spaces separate fields and newlines separate records, so neither may appear raw in a value;
    // '%' is escaped because it starts an escape. "a b%" becomes "a%20b%25", and an empty text
    // stays empty.
    std::string out;
    for (const char c : text) {
        // A plain char may be negative; as unsigned, the bytes from 0x80 up are caught by the
        // range test and index the digit table correctly.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f || c == '%') {
            out += '%';
            out += "0123456789ABCDEF"[byte >> 4];
            out += "0123456789ABCDEF"[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Nine significant digits read back to the same float.
std::string pointText(engine::Vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g %.9g", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

// Each part brings its own leading space, so the result can be appended directly to the start of a
// check line.
std::string partsText(const DigestParts& parts) {
    std::string text;
    for (const auto& [name, hash] : parts) {
        text += ' ' + name + '=' + hex16(hash);
    }
    return text;
}

// The lines of a replay, counted and summed as they are read; every fault names its line.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // Moves to the next line and replaces the fields of the last one. False means no line was
    // left.
    bool next() {
        // Keeps the sum without the line about to be read, which is what an end line has to be
        // compared with.
        sumBefore_ = sum_;
        if (!std::getline(in_, line_)) {
            return false;
        }
        ++number_;
        // getline drops the newline, so it is put back into the sum to match what the writer
        // counted.
        sum_ = Fnv1a::add(Fnv1a::add(sum_, line_), "\n");
        fields_.clear();
        std::size_t from = 0;
        // Every single space separates, so two in a row give an empty field and a trailing one
        // gives an empty last field: "setting t name " has four fields. An empty line still gives
        // one empty field, so kind() has something to return after each successful next(). The
        // fields are views into `line_` and hold only until the next call.
        for (std::size_t space = line_.find(' '); space != std::string::npos; space = line_.find(' ', from)) {
            fields_.emplace_back(line_.data() + from, space - from);
            from = space + 1;
        }
        fields_.emplace_back(line_.data() + from, line_.size() - from);
        return true;
    }
    // Being noreturn lets functions that return a value end in a call to it.
    [[noreturn]] void fail(const std::string& message) const {
        throw ReplayFile::Error("line " + std::to_string(number_) + ": " + message);
    }
    const std::vector<std::string_view>& fields() const { return fields_; }
    std::string_view kind() const { return fields_[0]; }
    // `count` includes the kind itself, while the message counts only the fields after it.
    void expectFields(std::size_t count) const {
        if (fields_.size() != count) {
            fail("\"" + std::string(kind()) + "\" needs " + std::to_string(count - 1) + " fields, not " +
                 std::to_string(fields_.size() - 1));
        }
    }
    std::uint64_t sumBefore() const { return sumBefore_; }

    // The whole field must be used up: "12x" stops early and "+5" does not parse, so both are
    // refused, as is a value too large for Number. Callers check the field count first, since at()
    // would throw something other than ReplayFile::Error.
    template <class Number> Number number(std::size_t field, const char* what) const {
        const std::string_view text = fields_.at(field);
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            fail(std::string(what) + " \"" + std::string(text) + "\" is not a number");
        }
        return value;
    }
    float coordinate(std::size_t field) const {
        // strtof needs a terminating zero, which a view into the line does not have, hence the
        // copy.
        const std::string text(fields_.at(field));
        char* end = nullptr;
        // strtof would skip leading white space, so such text is not passed to it. `end` then
        // stays null, and the comparison below refuses it together with empty text.
        const float value = text.empty() || std::isspace(static_cast<unsigned char>(text[0]))
                                ? 0
                                : std::strtof(text.c_str(), &end);
        if (end != text.c_str() + text.size()) {
            fail("the coordinate \"" + text + "\" is not a number");
        }
        // strtof also accepts "inf" and "nan", and turns "1e99" into infinity.
        if (!std::isfinite(value)) {
            fail("a coordinate is not finite");
        }
        return value;
    }
    // An equal frame is fine, as several records may fall in one frame; only a step back is
    // refused. With the first `previous` at 0, this refuses negative frames too.
    std::int64_t frame(std::int64_t previous) const {
        const auto value = number<std::int64_t>(1, "the frame");
        if (value < previous) {
            fail("frame " + std::to_string(value) + " comes after frame " + std::to_string(previous));
        }
        return value;
    }
    engine::TouchPhase phase(std::size_t field) const {
        for (std::size_t i = 0; i < phaseNames.size(); ++i) {
            if (fields_.at(field) == phaseNames[i]) {
                return static_cast<engine::TouchPhase>(i);
            }
        }
        fail("no touch phase \"" + std::string(fields_.at(field)) + "\"");
    }
    std::string decoded(std::size_t field) const {
        const std::string_view text = fields_.at(field);
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%') {
                out += text[i];
                continue;
            }
            unsigned value = 0;
            const char* from = text.data() + i + 1;
            // An escape takes three characters. In "ab%4" the '%' is at 2, and 2 + 3 is more than
            // the size 4, so `to` equals `from` and the escape is refused. In "%4g" the parse
            // stops at the 'g', short of `to`.
            const char* to = i + 3 <= text.size() ? from + 2 : from;
            if (to == from || std::from_chars(from, to, value, 16).ptr != to) {
                fail("a broken %-escape in \"" + std::string(text) + "\"");
            }
            out += static_cast<char>(value);
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        }
        return out;
    }
    std::uint64_t hash(std::string_view text) const {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
        // from_chars would take a shorter number, so the length is checked as well. Sixteen hex
        // digits fill 64 bits exactly and cannot overflow.
        if (text.size() != 16 || error != std::errc() || end != text.data() + text.size()) {
            fail("\"" + std::string(text) + "\" is not a hash of 16 hex digits");
        }
        return value;
    }

private:
    // Only a reference: the stream must outlive the reader.
    std::istream& in_;
    std::string line_;
    std::vector<std::string_view> fields_;
    int number_ = 0;
    std::uint64_t sum_ = Fnv1a::start;
    std::uint64_t sumBefore_ = Fnv1a::start;
};

void readFirstLine(LineReader& lines) {
    // An empty file stops at the first test, before kind() could look at a field that is not
    // there.
    if (!lines.next() || lines.kind() != magic) {
        throw ReplayFile::Error("not a replay file (it does not start with \"" + magic + "\")");
    }
    lines.expectFields(2);
    // Checked before any other line is read, so a file of another version is reported as that and
    // not as a malformed record.
    const int version = lines.number<int>(1, "the format version");
    if (version != ReplayFile::formatVersion) {
        lines.fail("replay format version " + std::to_string(version) + "; this game reads version " +
                   std::to_string(ReplayFile::formatVersion));
    }
}

// Steps to the next line itself, so a caller looks at the fields only after this returns.
void expectLine(LineReader& lines, const std::string& kind) {
    if (!lines.next()) {
        throw ReplayFile::Error("the file ends before its \"" + kind + "\" line: it was cut short");
    }
    if (lines.kind() != kind) {
        lines.fail("\"" + kind + "\" expected, not \"" + std::string(lines.kind()) + "\"");
    }
}

ReplayHeader readHeader(LineReader& lines) {
    ReplayHeader header;
    expectLine(lines, "game");
    lines.expectFields(2);
    header.gameVersion = lines.decoded(1);
    expectLine(lines, "options");
    // A run without options has the bare word "options", and the loop does not run.
    for (std::size_t i = 1; i < lines.fields().size(); ++i) {
        header.options.push_back(lines.decoded(i));
    }
    expectLine(lines, "clock");
    lines.expectFields(3);
    header.clockStart = lines.number<std::int64_t>(1, "the clock");
    header.timeZone = lines.number<std::int64_t>(2, "the time zone");
    expectLine(lines, "window");
    lines.expectFields(3);
    header.width = lines.number<int>(1, "the width");
    header.height = lines.number<int>(2, "the height");
    // The smaller side is held to the lower bound and the larger to the upper, whichever way the
    // window is turned: 1280x720 passes, while 8000x600 fails on its width.
    if (std::min(header.width, header.height) < smallestWindow ||
        std::max(header.width, header.height) > largestWindow) {
        lines.fail("a window of " + std::to_string(header.width) + "x" + std::to_string(header.height));
    }
    return header;
}

void readSetting(LineReader& lines, ReplayHeader& header) {
    lines.expectFields(4);
    ReplayHeader::Setting setting;
    if (lines.fields()[1] != "n" && lines.fields()[1] != "t") {
        lines.fail("a setting is n (number) or t (text), not \"" + std::string(lines.fields()[1]) + "\"");
    }
    setting.number = lines.fields()[1] == "n";
    setting.key = lines.decoded(2);
    if (setting.key.empty()) {
        lines.fail("a setting without a key");
    }
    if (setting.number) {
        // Parsed only to refuse a malformed number; the setting keeps its value as text.
        lines.number<std::int64_t>(3, "the setting");
    }
    setting.value = lines.decoded(3);
    header.settings.push_back(std::move(setting));
}

ReplayInput readInput(LineReader& lines, std::int64_t previous) {
    // Makes sure fields 1 and 2 exist. Each kind below then checks its exact count before touching
    // later fields, for example six for "input 12 touch began 640 360".
    if (lines.fields().size() < 3) {
        lines.fail("an input needs a frame and a kind");
    }
    ReplayInput input;
    input.frame = lines.frame(previous);
    const std::string_view kind = lines.fields()[2];
    if (kind == "touch") {
        lines.expectFields(6);
        input.event = engine::InputEvent::touch(lines.phase(3), {lines.coordinate(4), lines.coordinate(5)});
    } else if (kind == "back") {
        lines.expectFields(3);
        input.event = engine::InputEvent::back();
    } else if (kind == "key") {
        lines.expectFields(4);
        input.event = engine::InputEvent::key(lines.decoded(3));
        // "input 5 key " has the four fields asked for, the last one empty, so the count alone
        // does not catch it.
        if (input.event.keyName.empty()) {
            lines.fail("a key without a name");
        }
    } else if (kind == "action") {
        lines.expectFields(5);
        input.event =
            engine::InputEvent::action(lines.number<int>(3, "an action"), lines.number<int>(4, "a value"));
    } else {
        lines.fail("no input kind \"" + std::string(kind) + "\"");
    }
    return input;
}

ReplayCheck readCheck(LineReader& lines, std::int64_t previous) {
    if (lines.fields().size() < 3) {
        lines.fail("a check needs a frame and what ended");
    }
    ReplayCheck check;
    check.frame = lines.frame(previous);
    // Where the parts begin: field 3 after "run", field 4 after "level NAME".
    std::size_t first = 3;
    if (lines.fields()[2] == "level") {
        // An empty name must not get through, because an empty `level` marks the check of the
        // run's end.
        if (lines.fields().size() < 4 || lines.fields()[3].empty()) {
            lines.fail("a level check needs the level's name");
        }
        check.level = lines.decoded(3);
        first = 4;
    } else if (lines.fields()[2] != "run") {
        lines.fail("a check is of a level or the run, not \"" + std::string(lines.fields()[2]) + "\"");
    }
    for (std::size_t i = first; i < lines.fields().size(); ++i) {
        const std::string_view part = lines.fields()[i];
        const std::size_t equals = part.find('=');
        // Position 0 means a part without a name, npos one without a hash.
        if (equals == 0 || equals == std::string_view::npos) {
            lines.fail("\"" + std::string(part) + "\" is not PART=HASH");
        }
        check.parts.emplace_back(std::string(part.substr(0, equals)), lines.hash(part.substr(equals + 1)));
    }
    if (check.parts.empty()) {
        lines.fail("a check without parts");
    }
    return check;
}

} // namespace

ReplayFile ReplayFile::read(std::istream& in) {
    LineReader lines(in);
    readFirstLine(lines);
    ReplayFile replay;
    replay.header = readHeader(lines);
    // The latest frame of any record. Inputs, autoplayer touches and checks go into separate lists
    // but share this value, so the order holds across all of them.
    std::int64_t frame = 0;
    while (lines.next()) {
        const std::string_view kind = lines.kind();
        // Settings are accepted only before the first input, touch or check; a later one falls
        // through to the error at the bottom.
        if (kind == "setting" && replay.inputs.empty() && replay.injected.empty() && replay.checks.empty()) {
            readSetting(lines, replay.header);
        } else if (kind == "input") {
            replay.inputs.push_back(readInput(lines, frame));
            frame = replay.inputs.back().frame;
        } else if (kind == "auto") {
            lines.expectFields(5);
            ReplayInput touch;
            touch.frame = lines.frame(frame);
            touch.event =
                engine::InputEvent::touch(lines.phase(2), {lines.coordinate(3), lines.coordinate(4)});
            replay.injected.push_back(touch);
            frame = touch.frame;
        } else if (kind == "check") {
            // A check without a level closes the run, so no other check may follow it.
            if (!replay.checks.empty() && replay.checks.back().level.empty()) {
                lines.fail("a check after the one of the run's end");
            }
            replay.checks.push_back(readCheck(lines, frame));
            frame = replay.checks.back().frame;
        } else if (kind == "end") {
            lines.expectFields(3);
            replay.endFrame = lines.frame(frame);
            // The last check must be the run's own and name the same frame: "check 600 run ..."
            // goes with "end 600 ...".
            if (replay.checks.empty() || !replay.checks.back().level.empty() ||
                replay.checks.back().frame != replay.endFrame) {
                lines.fail("no check of the run's end at frame " + std::to_string(replay.endFrame));
            }
            // Compares with the sum before this line, since the end line is not part of its own
            // sum.
            if (lines.hash(lines.fields()[2]) != lines.sumBefore()) {
                lines.fail("the file's contents do not match its sum: it was damaged or changed");
            }
            // Even an empty line counts as text here; the end line's own newline does not.
            if (lines.next()) {
                lines.fail("text after the end line");
            }
            return replay;
        } else {
            lines.fail("no line \"" + std::string(kind) + "\" here");
        }
    }
    throw Error("the file ends before its end line: it was cut short");
}

// Takes the size through an error code, so a missing file ends in the same Error as one that
// cannot be opened.
ReplayFile ReplayFile::load(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Binary, so that the platform translates no line ends and the sum sees the bytes as they were
    // written.
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        throw Error(file.string() + ": cannot be read" + (error ? ": " + error.message() : ""));
    }
    if (size > largestFile) {
        throw Error(file.string() + ": too large to be a replay");
    }
    try {
        return read(in);
    } catch (const Error& fault) {
        // Thrown anew to put the file's name before the line number that read() reports.
        throw Error(file.string() + ": " + fault.what());
    }
}

// Replaces an existing file. The lines must come in the order readHeader() expects them, with the
// settings after the window, where read() picks them up.
ReplayWriter::ReplayWriter(const std::filesystem::path& file, const ReplayHeader& header)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc), sum_(Fnv1a::start) {
    if (!out_) {
        throw std::runtime_error("cannot write the replay " + file.string());
    }
    line(magic + " " + std::to_string(ReplayFile::formatVersion));
    line("game " + encode(header.gameVersion));
    std::string options = "options";
    for (const std::string& option : header.options) {
        options += " " + encode(option);
    }
    line(options);
    line("clock " + std::to_string(header.clockStart) + " " + std::to_string(header.timeZone));
    line("window " + std::to_string(header.width) + " " + std::to_string(header.height));
    for (const ReplayHeader::Setting& setting : header.settings) {
        line("setting " + std::string(setting.number ? "n " : "t ") + encode(setting.key) + " " +
             encode(setting.value));
    }
}

void ReplayWriter::input(std::int64_t frame, const engine::InputEvent& event) {
    // All kinds share this start; what follows must match the field positions in readInput().
    const std::string head = "input " + std::to_string(frame);
    switch (event.kind) {
    case engine::InputEvent::Kind::Touch:
        line(head + " touch " + phaseNames[static_cast<std::size_t>(event.phase)] + " " +
             pointText(event.point));
        break;
    case engine::InputEvent::Kind::Back:
        line(head + " back");
        break;
    case engine::InputEvent::Kind::Key:
        line(head + " key " + encode(event.keyName));
        break;
    case engine::InputEvent::Kind::Action:
        line(head + " action " + std::to_string(event.code) + " " + std::to_string(event.value));
        break;
    }
}

void ReplayWriter::injected(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point) {
    // No kind word stands before the phase, so it is field 2 here, against field 3 in a player's
    // touch.
    line("auto " + std::to_string(frame) + " " + phaseNames[static_cast<std::size_t>(phase)] + " " +
         pointText(point));
}

void ReplayWriter::check(const ReplayCheck& check) {
    // An empty level writes "run", the same mark by which read() knows the last check.
    line("check " + std::to_string(check.frame) +
         (check.level.empty() ? " run" : " level " + encode(check.level)) + partsText(check.parts));
}

// The check of the run's end must be written first, with this same frame, or read() refuses the
// file.
void ReplayWriter::end(std::int64_t frames) {
    // Goes around line() because the sum covers only what stands before this line.
    out_ << "end " << frames << ' ' << hex16(sum_) << '\n';
    out_.flush();
    // A failed stream stays failed, so this also reports a write that went wrong in any earlier
    // line.
    if (!out_) {
        throw std::runtime_error("cannot write the replay " + file_.string());
    }
}

void ReplayWriter::line(const std::string& text) {
    out_ << text << '\n';
    out_.flush();
    // Text and newline are added in the order they are written, as LineReader::next() does when
    // reading.
    sum_ = Fnv1a::add(Fnv1a::add(sum_, text), "\n");
}
