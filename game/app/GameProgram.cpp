/*
 * Takes the program from its arguments to its exit status. `runGame` parses the options and
 * answers help and version at once; otherwise it loads a replay if asked, takes the data
 * directory's lock, and then either transfers a save or opens the settings store and hands over to
 * `DesktopLaunch`. The shared clock, store and asset root are process-wide, so each is set before
 * the steps that read it. Bad arguments or an unreadable replay end with status 2, and an
 * exception that reaches `GameProgram::run` with status 1.
 */
#include "game/app/GameProgram.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/StartupTimeline.h"
#include "engine/base/WallClock.h"
#include "game/app/AssetDirectory.h"
#include "game/app/DataDirectory.h"
#include "game/app/DataDirectoryLock.h"
#include "game/app/DesktopLaunch.h"
#include "game/app/LaunchOptions.h"
#include "game/app/ReplayFile.h"
#include "game/app/ReplaySession.h"
#include "game/app/SaveTransfer.h"
#include "game/services/notification/LocalNotification.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserReminders.h"
#endif

#include <ctime>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace {

int listPendingNotifications() {
    const auto pending = engine::DesktopNotificationHost::pending();
    if (pending.empty()) {
        std::cout << "No pending notifications.\n";
    }
    for (const auto& entry : pending) {
        const std::tm due = engine::WallClock::localTime(entry.dueTime);
        // The format fills 19 characters for a four-digit year, plus the closing NUL.
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &due);
        std::cout << "#" << entry.id << "  due " << when << "  " << entry.text << '\n';
    }
    return 0;
}

// --export-save and --import-save: the game itself does not start.
int transferSave(const LaunchOptions& options) {
    // The same file name that `runGame` opens as the settings store; the two must stay alike.
    const auto store = dataDirectory(options.dataDir) / "settings.sqlite3";
    try {
        // Reads the catalogs from the shared asset root, which the caller has to set first.
        const SaveTransfer transfer(SaveCatalog::fromAssets());
        // An export returns from this branch, so the import below runs only when no export file is
        // named.
        if (!options.exportSave.empty()) {
            transfer.exportSave(store, options.exportSave, OSTREVAN_VERSION);
            std::cout << "Progress written to " << options.exportSave << '\n';
            return 0;
        }
        const auto aside = transfer.importSave(options.importSave, store, engine::WallClock::current().now());
        std::cout << "Progress replaced by " << options.importSave << "; the old store is kept as "
                  << aside.string() << '\n';
        return 0;
    } catch (const SaveDocument::Error& error) {
        std::cerr << "ostrevan: " << options.importSave << " is not a saved game this game can take, "
                  << "nothing was changed: " << error.what() << '\n';
    } catch (const std::runtime_error& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
    }
    return 1;
}

int runGame(const std::vector<std::string>& arguments, const std::function<void()>& onStarted) {
    LaunchOptions options;
    try {
        options = LaunchOptions::parse(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
        return 2;
    }
    if (options.startupTimes) {
        engine::StartupTimeline::switchOn();
    }
    // Help and version return before the lock is taken, so they also answer while another game
    // holds the data directory.
    if (options.help) {
        std::cout << LaunchOptions::usage()
                  << "\nAssets: " << assetDirectory(options.assetDir, programFolder()).string()
                  << "\nPlayer data: " << dataDirectory(options.dataDir).string() << '\n';
        return 0;
    }
    if (options.version) {
        std::cout << "ostrevan " << OSTREVAN_VERSION << '\n';
        return 0;
    }

    // A replay runs the launch it recorded, on a data folder of its own filled from the file.
    std::optional<ReplayFile> replay;
    // Declared before the lock and, on the desktop, the launch, so it is destroyed after both.
    std::optional<ReplayDataFolder> replayFolder;
    if (!options.replay.empty()) {
        try {
            replay = ReplayFile::load(options.replay);
            // From here on `options` are the ones derived from the recording, and the checks below
            // see those rather than the command line's.
            options = ReplayPlayer::launchOptions(*replay, options);
        } catch (const ReplayFile::Error& error) {
            std::cerr << "ostrevan: cannot replay " << error.what() << '\n';
            return 2;
        }
        // A data directory still named in the options is used as it is; the replay's own folder is
        // made only when there is none.
        if (options.dataDir.empty()) {
            options.dataDir = replayFolder.emplace().path().string();
        }
    }

    // Installed before the save import and the launch, which would otherwise start on the
    // unshifted time. An offset of 0 keeps the current clock.
    if (options.clockOffset != 0) {
        engine::WallClock::install(std::make_shared<engine::OffsetWallClock>(options.clockOffset));
    }
    const std::filesystem::path data = dataDirectory(options.dataDir);
    // Needs a name: an unnamed temporary would drop the lock at the end of this statement. It also
    // creates the directory that the store is opened in, and throws when another game holds it,
    // which ends the program with status 1.
    const DataDirectoryLock oneGame(data); // a save is not exported or replaced under a running game either
    if (!options.exportSave.empty() || !options.importSave.empty()) {
        // A transfer works on the store's file by path and returns before the shared store is
        // opened.
        engine::AssetFiles::setSharedRoot(assetDirectory(options.assetDir, programFolder()));
        return transferSave(options);
    }

    engine::SettingsStore::openShared(data / "settings.sqlite3");
    // The recorded values go in before the launch is made, and while `replay` still holds its
    // header; it is moved from further down.
    if (replay) {
        ReplayPlayer::fillStore(replay->header, engine::SettingsStore::shared());
    }
#ifdef __EMSCRIPTEN__
    // The page's data folder lives in memory: every commit is copied to the browser's storage.
    engine::SettingsStore::shared().setAfterCommit(&engine::BrowserPage::saveStorage);
    // Copies once by hand what was written before the hook was set, such as a replay's values.
    engine::BrowserPage::saveStorage();
    engine::BrowserReminders::start();
#endif
    engine::AssetFiles::setSharedRoot(assetDirectory(options.assetDir, programFolder()));
    engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);

    if (options.pendingNotifications) {
        return listPendingNotifications();
    }
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after main returns: the launch lives as long as the page.
    static DesktopLaunch launch(options, std::move(replay));
    launch.setOnStarted(onStarted);
    return launch.run();
#else
    // Takes over the replay, so nothing after this may read `replay`.
    DesktopLaunch launch(options, std::move(replay));
    // Has to come before `run()`, which calls it during start-up.
    launch.setOnStarted(onStarted);
    // Passes the launch's status on, for instance 3 when an autoplayed journey stops short of its
    // goal.
    return launch.run();
#endif
}

} // namespace

// Whatever stops the game on the way says so and ends it with status 1, never with an abort.
int GameProgram::run(const std::vector<std::string>& arguments, const std::function<void()>& onStarted) {
    try {
        // Failures that `runGame` does not turn into a status itself arrive here, such as a data
        // directory that is already locked.
        return runGame(arguments, onStarted);
    } catch (const std::exception& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "ostrevan: stopped by a failure of unknown kind\n";
    }
    return 1;
}
