/*
 * Turns the command line into a LaunchOptions, or throws std::invalid_argument with a message that
 * names the problem. parse walks the words once, and ArgumentReader fetches and checks the value
 * that follows an option. Rules between options are tested after the loop, so their order on the
 * command line does not matter. usage joins the fixed option list with a table made from the
 * engine's key bindings.
 */
#include "game/app/LaunchOptions.h"

#include "engine/scene/InputBindings.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

// Smallest width and height that --window accepts; the error message quotes it too.
constexpr int minWindowSide = 64;

// A cursor that moves only forward over the arguments. It keeps a reference to the caller's list,
// and the strings it returns are references into that list, so the list must outlive both.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool done() const { return next_ >= arguments_.size(); }
    // Has no bounds check: the caller must have seen done() return false.
    const std::string& take() { return arguments_[next_++]; }
    // An empty value is refused like a missing one: it would silently mean the default.
    const std::string& value(const std::string& option) {
        // done() has to be tested first, as the element after the last one must not be read. A
        // leading dash is not refused, which is what lets --clock-offset take -3600.
        if (done() || arguments_[next_].empty()) {
            throw std::invalid_argument(option + " needs a value");
        }
        return take();
    }
    const std::string& choice(const std::string& option, const std::vector<std::string>& allowed) {
        const std::string& text = value(option);
        if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
            std::string list;
            for (const std::string& name : allowed) {
                // The separator goes in front of each name except the first, so the list reads "a,
                // b, c".
                list += (list.empty() ? "" : ", ") + name;
            }
            throw std::invalid_argument(option + " needs one of " + list + ", not \"" + text + "\"");
        }
        return text;
    }
    const std::string& folder(const std::string& option) {
        const std::string& text = value(option);
        // With the error code passed in, a path that cannot be examined gives false instead of a
        // filesystem exception, and ends in the same message as a missing folder.
        std::error_code error;
        if (!std::filesystem::is_directory(text, error)) {
            throw std::invalid_argument(option + ": there is no folder \"" + text + "\"");
        }
        return text;
    }
    int number(const std::string& option) {
        const std::string& text = value(option);
        std::size_t used = 0;
        int result = 0;
        try {
            // stoi stops at the first character that does not fit, so `used` shows whether the
            // whole text was a number: "12abc" gives 2 of 5 and is refused.
            result = std::stoi(text, &used);
        } catch (const std::exception&) {
            // Text with no number, or one too large for an int, throws. As value() never returns
            // an empty text, 0 cannot equal its size, and the check below refuses it.
            used = 0;
        }
        // "-3" is read whole and refused only for its sign; 0 is allowed.
        if (used != text.size() || result < 0) {
            throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
        }
        return result;
    }

    // Like number(), but 64 bits wide and open to negative values, since an offset may lie in the
    // past.
    std::int64_t signedNumber(const std::string& option) {
        const std::string& text = value(option);
        std::size_t used = 0;
        std::int64_t result = 0;
        try {
            result = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size()) {
            throw std::invalid_argument(option + " needs a whole number of seconds, not \"" + text + "\"");
        }
        return result;
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

void parseWindowSize(const std::string& text, LaunchOptions& options) {
    // The text is split at the first x. "1280x720" gives "1280" and "720"; in "1280x720x2" the
    // second half is "720x2", of which stoi uses 3 characters of 5, so it is refused.
    const auto x = text.find('x');
    try {
        if (x == std::string::npos) {
            // This and the throw below are caught at the end of the function, as are stoi's own
            // exceptions for an empty or oversized half. Every kind of bad size thus gets the one
            // message that states the allowed range.
            throw std::invalid_argument("no x");
        }
        std::size_t usedW = 0, usedH = 0;
        const std::string w = text.substr(0, x), h = text.substr(x + 1);
        // Both fields are written before they are checked. That does no harm, as the exception
        // leaves parse and the half-filled options are never returned.
        options.windowWidth = std::stoi(w, &usedW);
        options.windowHeight = std::stoi(h, &usedH);
        if (usedW != w.size() || usedH != h.size() || options.windowWidth < minWindowSide ||
            options.windowHeight < minWindowSide || options.windowWidth > LaunchOptions::maxWindowWidth ||
            options.windowHeight > LaunchOptions::maxWindowHeight) {
            throw std::invalid_argument("bad size");
        }
    } catch (const std::exception&) {
        throw std::invalid_argument(
            "--window needs a size like 1280x720, from " + std::to_string(minWindowSide) + "x" +
            std::to_string(minWindowSide) + " to " + std::to_string(LaunchOptions::maxWindowWidth) + "x" +
            std::to_string(LaunchOptions::maxWindowHeight) + ", not \"" + text + "\"");
    }
}

// A replay takes its run from its file: only how to show it and where the folders are may be given.
void checkReplayOptions(const LaunchOptions& options, const std::vector<std::string>& given) {
    // Tested before the list below, so that this pair gets its own message and not the general one
    // for --replay.
    if (!options.record.empty() && !options.replay.empty()) {
        throw std::invalid_argument("--record and --replay cannot be given together");
    }
    // These launches do a single job without playing the game, so there would be no run to record.
    if (!options.record.empty() &&
        (!options.exportSave.empty() || !options.importSave.empty() || !options.renderLayout.empty() ||
         !options.previewSkeleton.empty() || options.pendingNotifications)) {
        throw std::invalid_argument("--record records a run of the game, and this launch plays none");
    }
    // Lists what is allowed, not what is forbidden: a new option is refused with --replay until it
    // is added here. Both spellings of help are needed because the names are compared as typed.
    static const std::vector<std::string> withReplay = {
        "--replay", "--headless", "--fast", "--draw-every-frame", "--data-dir",
        "--assets", "--help",     "-h",     "--version"};
    // Without --replay the loop runs over an empty list. With it, "--replay FILE --seed 3" stops
    // at --seed, since the seed comes from the recording.
    for (const std::string& option : options.replay.empty() ? std::vector<std::string>{} : given) {
        if (std::find(withReplay.begin(), withReplay.end(), option) == withReplay.end()) {
            throw std::invalid_argument("--replay takes the run from its file: " + option +
                                        " cannot be given with it");
        }
    }
}

// The bindings as a table: keys, controller buttons, what they do.
std::string keysAndButtons() {
    std::ostringstream text;
    text << "\nKeys and game-controller buttons (F11: full screen):\n";
    for (const engine::BindingLine& line : engine::bindingLines) {
        // The width applies to the next item only, so it is set for each column, while the left
        // alignment stays. Text longer than its column is not cut and pushes the rest of the row
        // to the right.
        text << "  " << std::left << std::setw(21) << line.keys << std::setw(12) << line.buttons
             << line.english << '\n';
    }
    return text.str();
}

} // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    ArgumentReader reader(arguments);
    // Holds the option names as typed, without their values, for checkReplayOptions.
    std::vector<std::string> given;
    // An option given twice keeps its last value. --help and --version only set a flag and do not
    // end the loop, so a mistake later on the line is still reported.
    while (!reader.done()) {
        const std::string option = reader.take();
        given.push_back(option);
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--fast") {
            options.fast = true;
        } else if (option == "--draw-every-frame") {
            options.drawEveryFrame = true;
        } else if (option == "--autoplay") {
            options.autoplay = true;
        } else if (option == "--pending-notifications") {
            options.pendingNotifications = true;
        } else if (option == "--startup-times") {
            options.startupTimes = true;
        } else if (option == "--frames") {
            options.frames = reader.number(option);
        } else if (option == "--clock-offset") {
            options.clockOffset = reader.signedNumber(option);
        } else if (option == "--autoplay-until") {
            options.autoplayUntil = reader.number(option);
            // number() lets 0 and large values through, so the range of levels is tested here: 1
            // and 60 pass, 0 and 61 do not.
            if (options.autoplayUntil < 1 || options.autoplayUntil > 60) {
                throw std::invalid_argument("--autoplay-until needs a level number from 1 to 60");
            }
        } else if (option == "--seed") {
            options.seed = reader.number(option);
        } else if (option == "--screenshot") {
            options.screenshot = reader.value(option);
        } else if (option == "--data-dir") {
            options.dataDir = reader.value(option);
        } else if (option == "--assets") {
            options.assetDir = reader.folder(option);
        } else if (option == "--start") {
            // The names come from startScenes, which also supplies the list in the error message.
            options.start = reader.choice(option, startScenes);
        } else if (option == "--level") {
            // Only an empty name is refused here; whether such a level exists is not checked
            // during parsing.
            options.level = reader.value(option);
        } else if (option == "--render-layout") {
            options.renderLayout = reader.value(option);
        } else if (option == "--preview-skeleton") {
            options.previewSkeleton = reader.value(option);
        } else if (option == "--animation") {
            options.animation = reader.value(option);
        } else if (option == "--export-save") {
            options.exportSave = reader.value(option);
        } else if (option == "--import-save") {
            options.importSave = reader.value(option);
        } else if (option == "--record") {
            options.record = reader.value(option);
        } else if (option == "--replay") {
            options.replay = reader.value(option);
        } else if (option == "--window") {
            parseWindowSize(reader.value(option), options);
        } else {
            // Words without a dash end up here as well, unless an option before them took them as
            // its value.
            throw std::invalid_argument("unknown option " + option + " (try --help)");
        }
    }
    // An empty string stands for "not given" in this test and in those for replays. That works
    // because value() refuses empty values.
    if (!options.exportSave.empty() && !options.importSave.empty()) {
        throw std::invalid_argument("--export-save and --import-save cannot be given together");
    }
    checkReplayOptions(options, given);
    return options;
}

// The option lines are written by hand, so an option added to parse needs its line here too. The
// keys and buttons follow the bindings by themselves. The adjacent literals are joined into one
// before the plus sign adds the table.
std::string LaunchOptions::usage() {
    return "Usage: ostrevan [options]\n"
           "  --help                   this text\n"
           "  --version                the game's version\n"
           "  --data-dir DIR           keep the player's progress in DIR\n"
           "  --assets DIR             load the game's assets from DIR\n"
           "  --headless               no window and no sound device\n"
           "  --frames N               stop after N frames\n"
           "  --fast                   with --headless: run frames as fast as possible, drawing only\n"
           "                           the frame a screenshot asks for\n"
           "  --draw-every-frame       with --fast: draw every frame all the same\n"
           "  --screenshot PATH        write the last frame to PATH (PNG)\n"
           "  --window WxH             window size, e.g. 2400x1080 (default 1280x720)\n"
           "  --start SCENE            first scene (splash, menu, map, shop)\n"
           "  --level NAME             open the battle of level NAME directly\n"
           "  --autoplay               with --level: let the autoplayer play it; without --level:\n"
           "                           play the whole game from the splash by touches, one line per\n"
           "                           battle and a summary (use a fresh --data-dir)\n"
           "  --autoplay-until N       the whole-game autoplay stops once level N is won (60)\n"
           "  --seed N                 start the game's random draws at N\n"
           "  --render-layout FILE     draw a layout file at the design size\n"
           "  --preview-skeleton PATH  draw a skeleton (with --animation NAME)\n"
           "  --pending-notifications  list the reminders waiting to be shown\n"
           "  --export-save FILE       write the progress and balances to FILE (JSON)\n"
           "  --import-save FILE       replace the progress and balances by FILE's\n"
           "                           (checked whole first; the old store is kept beside)\n"
           "  --clock-offset SECONDS   run the game's clock this far ahead (negative: behind)\n"
           "  --startup-times          after the first frame, print how long each step of start-up took\n"
           "  --record FILE            record the run (seed, clock, settings, every input) to FILE\n"
           "  --replay FILE            play a recorded run back and check it at every level end\n"
           "                           (with --headless --fast, --data-dir: a fresh folder)\n" +
           keysAndButtons();
}
