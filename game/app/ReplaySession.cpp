/*
 * Plays a run under fixed conditions, either writing it to a file or repeating it from one and
 * checking that it comes out the same. ReplaySession drives both: at each frame it sets the fake
 * clock, looks for a level that has just ended and then hands the frame's input to the subclass.
 * The recorder writes input, touches and state digests, and the player feeds the input back and
 * compares touches and digests in recorded order. finish must follow the last frame, since it
 * picks up a level end that no later frame would report.
 */
#include "game/app/ReplaySession.h"

#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "game/app/BattleDigest.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleOutcome.h"
#include "game/battle/scene/BonusGameScene.h"
#include "game/battle/scene/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int64_t framesPerSecond = 60;
// Every name recordedOptions can write has to be here too, because launchOptions refuses a replay
// with any other word starting with two dashes.
const std::vector<std::string> recordedOptionNames = {"--level", "--autoplay", "--start", "--autoplay-until",
                                                      "--seed"};

std::vector<std::string> recordedOptions(const LaunchOptions& options) {
    std::vector<std::string> recorded;
    const auto add = [&recorded](std::initializer_list<std::string> words) {
        recorded.insert(recorded.end(), words);
    };
    if (!options.level.empty()) {
        add({"--level", options.level});
    }
    if (options.autoplay) {
        add({"--autoplay"});
        if (options.level.empty()) {
            add({"--autoplay-until", std::to_string(options.autoplayUntil)});
        }
    }
    if (!options.start.empty()) {
        add({"--start", options.start});
    }
    // The seed is written even when none was given, since launchOptions refuses a header without
    // one.
    add({"--seed", std::to_string(options.seed.value_or(0))});
    return recorded;
}

// Runs after the base constructor has installed the session's clock, so clockStart is the time
// that clock was started at.
ReplayHeader recordingHeader(const LaunchOptions& options, engine::Size frame) {
    ReplayHeader header;
    header.gameVersion = OSTREVAN_VERSION;
    header.options = recordedOptions(options);
    header.clockStart = engine::WallClock::current().now();
    header.timeZone = engine::WallClock::localTime(header.clockStart).tm_gmtoff;
    header.width = static_cast<int>(frame.width);
    header.height = static_cast<int>(frame.height);
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    // The empty prefix selects the whole store. The number flag goes along with the text so that
    // fillStore can write each value back in its kind.
    for (const std::string& key : store.keysWithPrefix("")) {
        header.settings.push_back({key, store.holdsNumber(key), store.getString(key, "")});
    }
    return header;
}

// Local times as the recording machine had them: a fixed offset east of UTC.
void useTimeZone(std::int64_t secondsEast) {
    const std::int64_t away = std::abs(secondsEast);
    char zone[32];
    // POSIX TZ counts offsets west of UTC, so the sign is turned round: 19800 seconds east gives
    // RPL-05:30:00.
    std::snprintf(zone, sizeof zone, "RPL%c%02d:%02d:%02d", secondsEast >= 0 ? '-' : '+',
                  static_cast<int>(away / 3600), static_cast<int>(away / 60 % 60),
                  static_cast<int>(away % 60));
    setenv("TZ", zone, 1);
    tzset();
}

} // namespace

// --- the session ---------------------------------------------------------------------------------

ReplaySession::ReplaySession(std::int64_t clockStart, long seed)
    : clockStart_(clockStart), clock_(std::make_shared<engine::FakeWallClock>(clockStart)) {
    engine::WallClock::install(clock_);
    engine::Random::shared().seed(static_cast<std::uint32_t>(seed));
    engine::Rand48::shared().seed(seed);
    engine::Stage::shared().setInputObserver(this);
}

// The stage was given a plain pointer to this session, so it is cleared here too, for a run that
// never reaches finish.
ReplaySession::~ReplaySession() {
    engine::Stage::shared().setInputObserver(nullptr);
}

void ReplaySession::frameInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) {
    // Integer division gives whole seconds: frames 0 to 59 keep the start time, 60 adds one second
    // and 150 adds two.
    clock_->set(clockStart_ + frame / framesPerSecond);
    // A level end is handled before the frame's input is passed on, so recorder and player take
    // the digest at the same point.
    if (const auto level = newLevelEnd()) {
        levelEnded(frame, *level);
    }
    takeInputs(frame, inputs);
}

int ReplaySession::finish(int status) {
    const std::int64_t frames = engine::Stage::shared().frameNumber();
    // frameInputs sees an end only at the next frame, so one reached in the last frame is caught
    // here.
    if (const auto level = newLevelEnd()) {
        levelEnded(frames, *level);
    }
    engine::Stage::shared().setInputObserver(nullptr);
    return runEnded(frames, status);
}

// Returns a name once per end: endedScene_ remembers the scene already reported and serves for
// comparison only, never to reach the scene.
std::optional<std::string> ReplaySession::newLevelEnd() {
    engine::Scene* scene = engine::Stage::shared().runningScene();
    bool over = false;
    if (auto* battle = dynamic_cast<GameScene*>(scene)) {
        over = battle->outcome().result().has_value();
    } else if (auto* gallery = dynamic_cast<BonusGameScene*>(scene)) {
        over = gallery->isLevelOver;
    }
    if (!over) {
        // Forgetting the scene lets a level played again in the same scene object, or in a new one
        // at the same address, be reported again.
        endedScene_ = nullptr;
        return std::nullopt;
    }
    if (endedScene_ == scene) {
        return std::nullopt;
    }
    endedScene_ = scene;
    const auto& level = GameCore::getInstance()->levelManager->level;
    // The fallback name is not empty because an empty one marks the end-of-run check.
    return level ? level->info.name : std::string("a level");
}

// --- recording -----------------------------------------------------------------------------------

long ReplayRecorder::seedFor(const LaunchOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    if (options.autoplay && options.level.empty()) {
        return 1;
    }
    // The remainder is below 1,000,000,000 and so fits the 32 bits the first generator takes; both
    // generators then start from the same number.
    return static_cast<long>(engine::SystemWallClock().now() % 1'000'000'000);
}

// The base is built first, so the clock and generators are set before the header is made. A
// missing seed counts as 0 here and in recordedOptions alike.
ReplayRecorder::ReplayRecorder(const LaunchOptions& options, engine::Size frame)
    : ReplaySession(engine::WallClock::current().now(), options.seed.value_or(0)), file_(options.record),
      writer_(options.record, recordingHeader(options, frame)) {}

// The autoplayer's touches are logged apart from the window's input, because a replay makes them
// afresh and only compares them.
void ReplayRecorder::injectedTouch(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point) {
    writer_.injected(frame, phase, point);
}

void ReplayRecorder::levelEnded(std::int64_t frame, const std::string& level) {
    writer_.check({frame, level, BattleDigest::parts()});
}

// The input is written down and left in place, so the game still receives it.
void ReplayRecorder::takeInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) {
    for (const engine::InputEvent& input : inputs) {
        writer_.input(frame, input);
    }
}

int ReplayRecorder::runEnded(std::int64_t frames, int status) {
    // This check with the empty level name follows all the level ends and stands for the whole
    // run; nextLevelCheck stops at it.
    writer_.check({frames, "", BattleDigest::parts()});
    writer_.end(frames);
    std::cout << "replay written to " << file_ << " (" << frames << " frames)" << std::endl;
    return status;
}

// --- replaying -----------------------------------------------------------------------------------

LaunchOptions ReplayPlayer::launchOptions(const ReplayFile& replay, const LaunchOptions& commandLine) {
    for (const std::string& word : replay.header.options) {
        // Only words starting with two dashes are tested, so option values such as a level name
        // pass through to the parser.
        if (word.rfind("--", 0) == 0 && std::find(recordedOptionNames.begin(), recordedOptionNames.end(),
                                                  word) == recordedOptionNames.end()) {
            throw ReplayFile::Error(commandLine.replay + ": a replay does not carry the option " + word);
        }
    }
    LaunchOptions options;
    try {
        options = LaunchOptions::parse(replay.header.options);
    } catch (const std::invalid_argument& error) {
        throw ReplayFile::Error(commandLine.replay + ": its options: " + error.what());
    }
    if (!options.seed) {
        throw ReplayFile::Error(commandLine.replay + ": its options lack the seed");
    }
    // How and where the run executes comes from the command line; what is played, and the window
    // size, comes from the recording.
    options.replay = commandLine.replay;
    options.headless = commandLine.headless;
    options.fast = commandLine.fast;
    options.drawEveryFrame = commandLine.drawEveryFrame;
    options.dataDir = commandLine.dataDir;
    options.assetDir = commandLine.assetDir;
    options.windowWidth = replay.header.width;
    options.windowHeight = replay.header.height;
    return options;
}

void ReplayPlayer::fillStore(const ReplayHeader& header, engine::SettingsStore& store) {
    // Leftover keys would mix with the recorded settings and could change the run, so the store is
    // refused before anything is written.
    if (!store.keysWithPrefix("").empty()) {
        throw std::runtime_error("a replay needs a fresh data folder, and " +
                                 store.file().parent_path().string() + " holds a game");
    }
    for (const ReplayHeader::Setting& setting : header.settings) {
        if (setting.number) {
            store.setInt64(setting.key, std::stoll(setting.value));
        } else {
            store.setString(setting.key, setting.value);
        }
    }
}

// The base reads the header from the parameter before replay_ takes it over by move, so the body
// has to use replay_.
ReplayPlayer::ReplayPlayer(ReplayFile replay, std::function<void()> stop)
    : ReplaySession(replay.header.clockStart, LaunchOptions::parse(replay.header.options).seed.value_or(0)),
      replay_(std::move(replay)), stop_(std::move(stop)) {
    useTimeZone(replay_.header.timeZone);
    // Another version brings only a warning; the checks decide whether the run still matches.
    if (replay_.header.gameVersion != OSTREVAN_VERSION) {
        std::cerr << "ostrevan: the replay was recorded by version " << replay_.header.gameVersion
                  << " of the game, this is " << OSTREVAN_VERSION << '\n';
    }
}

// Compares each touch with the next recorded one, exactly in frame, phase and point. A difference
// does not stop the run: its frame is kept to explain a later mismatch, and touches after it are
// ignored.
void ReplayPlayer::injectedTouch(std::int64_t frame, engine::TouchPhase phase, engine::Vec2 point) {
    if (touchesParted_) {
        return;
    }
    const std::vector<ReplayInput>& recorded = replay_.injected;
    if (nextInjected_ < recorded.size() && recorded[nextInjected_].frame == frame &&
        recorded[nextInjected_].event.phase == phase && recorded[nextInjected_].event.point == point) {
        ++nextInjected_;
    } else {
        touchesParted_ = frame;
    }
}

// Null both when no checks remain and when the next one is the end-of-run check.
const ReplayCheck* ReplayPlayer::nextLevelCheck() const {
    return nextCheck_ < replay_.checks.size() && !replay_.checks[nextCheck_].level.empty()
               ? &replay_.checks[nextCheck_]
               : nullptr;
}

void ReplayPlayer::levelEnded(std::int64_t frame, const std::string& level) {
    const ReplayCheck* expected = nextLevelCheck();
    if (expected == nullptr) {
        mismatch(frame, level + " end: the recording has no more level ends");
        return;
    }
    ++nextCheck_;
    if (expected->level != level) {
        mismatch(frame, level + " ended where the recording has " + expected->level + " end at frame " +
                            std::to_string(expected->frame));
        return;
    }
    const std::string differing = BattleDigest::differences(expected->parts, BattleDigest::parts());
    // Reaching the same state at a different frame is a mismatch too.
    if (!differing.empty() || expected->frame != frame) {
        mismatch(frame, level + " end: " + (differing.empty() ? "the state is the same" : differing) +
                            (expected->frame != frame
                                 ? "; the recording ended it at frame " + std::to_string(expected->frame)
                                 : ""));
    }
}

void ReplayPlayer::takeInputs(std::int64_t frame, std::vector<engine::InputEvent>& inputs) {
    const ReplayCheck* expected = nextLevelCheck();
    // levelEnded has already run for this frame, so a check for frame 600 still waiting at frame
    // 601 means the level played past its recorded end.
    if (expected != nullptr && frame > expected->frame) {
        const std::string differing = BattleDigest::differences(expected->parts, BattleDigest::parts());
        mismatch(expected->frame, expected->level + " end: the level has not ended" +
                                      (differing.empty() ? "" : "; " + differing));
    }
    inputs.clear(); // a person at the window takes no part in a replay
    const std::vector<ReplayInput>& recorded = replay_.inputs;
    // nextInput_ only moves forward, so each event is delivered once, and one recorded for an
    // earlier frame is still handed over.
    for (; nextInput_ < recorded.size() && recorded[nextInput_].frame <= frame; ++nextInput_) {
        inputs.push_back(recorded[nextInput_].event);
    }
}

int ReplayPlayer::runEnded(std::int64_t frames, int status) {
    if (frames != replay_.endFrame) {
        // The shorter run sets the frame reported: ending at 900 against a recorded 1000 gives
        // 900.
        mismatch(std::min(frames, replay_.endFrame), "the run ended at frame " + std::to_string(frames) +
                                                         ", the recording at frame " +
                                                         std::to_string(replay_.endFrame));
    } else if (const ReplayCheck* missed = nextLevelCheck()) {
        mismatch(missed->frame, missed->level + " end: the level did not end");
    } else if (nextCheck_ < replay_.checks.size()) {
        // nextLevelCheck found no level here, so the check left is the one for the end of the run.
        const ReplayCheck& run = replay_.checks[nextCheck_];
        const std::string differing = BattleDigest::differences(run.parts, BattleDigest::parts());
        if (!differing.empty()) {
            mismatch(frames, "run end: " + differing);
        }
    }
    // Touches alone fail the run only when everything else matched. The count catches recorded
    // touches that were never made again.
    if (!mismatch_ && (touchesParted_ || nextInjected_ != replay_.injected.size())) {
        const std::int64_t parted = touchesParted_.value_or(frames);
        touchesParted_.reset(); // said in the message itself
        mismatch(parted, "the autoplayer touched otherwise than recorded");
    }
    if (mismatch_) {
        std::cerr << "ostrevan: " << *mismatch_ << '\n';
        return mismatchStatus;
    }
    // One check belongs to the end of the run, so three checks print as two level ends.
    const std::size_t levelEnds = replay_.checks.size() - 1;
    std::cout << "replay matched: " << levelEnds << (levelEnds == 1 ? " level end" : " level ends")
              << " and the end of the run, " << frames << " frames" << std::endl;
    return status;
}

// Keeps the first mismatch only, as later ones may just follow from it. runEnded calls this too,
// so stop_ has to accept a call after the last frame.
void ReplayPlayer::mismatch(std::int64_t frame, const std::string& what) {
    if (mismatch_) {
        return;
    }
    mismatch_ = "replay mismatch at frame " + std::to_string(frame) + ", " + what;
    if (touchesParted_ && *touchesParted_ <= frame) {
        *mismatch_ += " (the autoplayer's touches first went otherwise at frame " +
                      std::to_string(*touchesParted_) + ")";
    }
    stop_();
}

// --- the data folder -----------------------------------------------------------------------------

ReplayDataFolder::ReplayDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrevan-replay-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X characters in the string itself, which is why
    // path_ is taken from it afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a data folder for the replay in " +
                                 std::filesystem::temp_directory_path().string());
    }
    path_ = pattern;
}

ReplayDataFolder::~ReplayDataFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}
