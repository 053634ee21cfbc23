#include "game/app/DesktopLaunch.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameCore.h"
#include "game/app/JourneyAutoplayer.h"
#include "game/app/LevelLaunch.h"
#include "game/app/ReplaySession.h"
#include "game/app/ScreenNavigator.h"
#include "game/core/CatalogError.h"
#include "game/core/Localization.h"
#include "game/data/GameConfig.h"
#include "game/media/SpineData.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/SavingNotice.h"
#include "game/services/AdHelper.h"
#include "game/services/FacebookHelper.h"
#include "game/services/IapHelper.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

engine::ApplicationOptions applicationOptions(const LaunchOptions& launch) {
    engine::ApplicationOptions options;
    if (!launch.level.empty()) {
        options.firstPictures = [level = launch.level] { return LevelLaunch::firstPictures(level); };
    }
    options.windowWidth = launch.windowWidth;
    options.windowHeight = launch.windowHeight;
    options.headless = launch.headless;
    options.fast = launch.fast;
    options.drawEveryFrame = launch.drawEveryFrame;
    options.frames = launch.frames;
    options.screenshot = launch.screenshot;
    options.fixedStep = !launch.record.empty() || !launch.replay.empty();
    if (!launch.renderLayout.empty()) {
        // A picture of the layout at the design size: headless, one frame unless more are asked for.
        options.headless = true;
        options.fast = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        options.frames = launch.frames.value_or(1);
    }
    if (!launch.previewSkeleton.empty()) {
        options.headless = true;
        options.fast = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        options.frames = launch.frames.value_or(1);
    }
    return options;
}

// The layout's asset path: as given, or a file on disk inside the asset folder.
std::string layoutAssetPath(const std::string& file) {
    const engine::AssetFiles& assets = engine::AssetFiles::shared();
    std::error_code error;
    const auto onDisk = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    const auto relative = onDisk.lexically_relative(assets.root());
    if (!assets.exists(file) && !error && !relative.empty() && *relative.begin() != "..") {
        return relative.string();
    }
    return file;
}

// The skeleton at `path` (with or without "/skeleton") standing in the middle of the design area,
// fitted to it, posed halfway through the animation (its first one when none is named).
std::unique_ptr<engine::Node> skeletonPreview(std::string path, const std::string& animation) {
    if (path.size() < 9 || path.compare(path.size() - 9, 9, "/skeleton") != 0) {
        path += "/skeleton";
    }
    auto node = SpineData::getInstance()->createSkeletonAnimation(path, 1);
    const engine::SkeletonData& data = node->data();
    const std::string name =
        !animation.empty() || data.animations().empty() ? animation : data.animations().begin()->first;
    if (engine::TrackEntry* entry = node->setAnimation(0, name, true)) {
        node->update(entry->animation().duration() * 0.5f);
    }
    node->setScale(std::min(700 / std::max(data.height(), 1.0f), 1500 / std::max(data.width(), 1.0f)));
    node->setPosition(960, 200);
    return node;
}

// The game's own start-up, whichever way the program starts: the outside services' wrappers in this
// order, analytics, the texts' file reader, the game's settings and the player's text size. The shell has
// already set up the window titled "Ostrevan", 1/60 s frames and the 1920 x 1080 design area with no border.
void startGame() {
    FacebookHelper::getInstance()->initFb();
    IapHelper::getInstance()->initIap();
    AdHelper::getInstance()->initAd();
    engine::AnalyticsService& analytics = engine::AnalyticsService::shared();
    analytics.init();
    analytics.startSession();
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
    GameConfig::shared();
    applyTextScale(nullptr);
}

constexpr int journeyStoppedStatus = 3;

Navigation::Screen startScreen(const std::string& start) {
    using Screen = Navigation::Screen;
    return start == "menu"   ? Screen::Menu
           : start == "map"  ? Screen::Map
           : start == "shop" ? Screen::Shop
                             : Screen::Splash;
}

// A file the game cannot go on without is unreadable: said once on the terminal and in the log.
int refuseToStart(const std::runtime_error& error) {
    const std::string message = std::string("cannot start: ") + error.what();
    engine::Log::error(message);
    if (!engine::Log::writesToStandardError()) {
        std::cerr << "ostrevan: " << message << '\n';
    }
    return 1;
}

// A layout or a skeleton drawn alone (development entries).
std::unique_ptr<engine::Scene> firstScene(const LaunchOptions& options) {
    auto scene = std::make_unique<engine::Scene>();
    if (!options.renderLayout.empty()) {
        scene->addChild(engine::LayoutReader::load(layoutAssetPath(options.renderLayout)));
    }
    if (!options.previewSkeleton.empty()) {
        scene->addChild(skeletonPreview(options.previewSkeleton, options.animation));
    }
    return scene;
}

} // namespace

DesktopLaunch::DesktopLaunch(LaunchOptions options, std::optional<ReplayFile> replay)
    : options_(std::move(options)), replay_(std::move(replay)) {}

// In the reverse order of their making: each one's handlers point into those made before it.
DesktopLaunch::~DesktopLaunch() {
    if (journey_) {
        engine::Scheduler::main().unscheduleUpdate(journey_.get());
    }
    journey_.reset();
    session_.reset();
    savingNotice_.reset();
    levelLaunch_.reset();
    navigator_.reset();
    application_.reset();
}

// The whole game from the splash, played by the journey autoplayer; the program ends with its summary.
void DesktopLaunch::startJourney() {
    engine::Rand48::shared().seed(options_.seed.value_or(1));
    journey_ = std::make_unique<JourneyAutoplayer>(std::cout, options_.autoplayUntil);
    engine::Scheduler::main().scheduleUpdate(journey_.get(), 0, [this](float dt) {
        const bool wasFinished = journey_->isFinished();
        journey_->step(dt);
        if (!wasFinished && journey_->isFinished() && !options_.frames) {
            application_->quit();
        }
    });
    navigator_->start(Navigation::Screen::Splash, true);
}

// Before the game starts: the recording's seed, clock and settings are those the run starts with.
void DesktopLaunch::startReplaySession() {
    if (!options_.record.empty()) {
        session_ =
            std::make_unique<ReplayRecorder>(options_, engine::Stage::shared().resolution().frameSize());
    } else if (replay_) {
        session_ = std::make_unique<ReplayPlayer>(std::move(*replay_), [this] { application_->quit(); });
    }
}

int DesktopLaunch::runFrames() {
    try {
        if (!options_.record.empty()) {
            options_.seed = ReplayRecorder::seedFor(options_);
        }
        engine::ApplicationOptions shell = applicationOptions(options_);
        if (replay_) {
            shell.frames = static_cast<int>(replay_->endFrame);
        }
        application_ = std::make_unique<engine::Application>(shell, engine::Stage::shared());
        startReplaySession();
        navigator_ = std::make_unique<ScreenNavigator>([this] { application_->quit(); });
        levelLaunch_ = std::make_unique<LevelLaunch>(options_);
        savingNotice_ = std::make_unique<SavingNotice>();
        const int status = application_->run([this] {
            startGame();
            if (options_.seed) {
                engine::Rand48::shared().seed(*options_.seed);
            }
            if (onStarted_) {
                onStarted_();
            }
            if (options_.autoplay && options_.level.empty()) {
                startJourney();
            } else if (!options_.level.empty()) {
                levelLaunch_->start(*application_, *navigator_);
            } else if (!options_.renderLayout.empty() || !options_.previewSkeleton.empty()) {
                engine::Stage::shared().runWithScene(firstScene(options_));
            } else {
                const Navigation::Screen screen = startScreen(options_.start);
                if (screen != Navigation::Screen::Splash) {
                    // Straight past the menu: the layout values it would have computed.
                    GameCore::getInstance()->setLayoutValues(engine::Stage::shared().visibleSize().width);
                }
                navigator_->start(screen, true);
            }
        });
        // A journey that stopped short of its goal level says so in its exit status too.
        return journey_ && !journey_->reachedTheEnd() ? journeyStoppedStatus : status;
    } catch (const CatalogError& error) {
        return refuseToStart(error);
    } catch (const engine::LayoutError& error) {
        return refuseToStart(error);
    } catch (const std::exception& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
        return 1;
    }
}

// A run that a failure stopped is recorded to where it stopped, so that its replay shows the failure.
int DesktopLaunch::run() {
    const int status = runFrames();
    return session_ ? session_->finish(status) : status;
}
