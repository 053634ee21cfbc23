/*
 * Supplies the shared analytics service and a local one that writes a line per session start.
 * init() must come before startSession(), which otherwise logs a warning and records nothing.
 */
#include "engine/platform/AnalyticsService.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/platform/InstalledService.h"

#include <fstream>

namespace engine {

AnalyticsService& AnalyticsService::shared() {
    return InstalledService<AnalyticsService>::get([] {
        const auto& settings = SettingsStore::shared().file();
        // A settings store without a file gives an empty path, which sends the line to the game's
        // log.
        return std::make_unique<SandboxAnalytics>(
            settings.empty() ? std::filesystem::path() : settings.parent_path() / "analytics.log");
    });
}

void AnalyticsService::install(std::unique_ptr<AnalyticsService> service) {
    InstalledService<AnalyticsService>::set(std::move(service));
}

SandboxAnalytics::SandboxAnalytics(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}

void SandboxAnalytics::startSession() {
    if (!initialised_) {
        Log::warning("analytics session started before the service was initialised");
        return;
    }
    const std::string line = "session start " + std::to_string(WallClock::current().now());
    if (logFile_.empty()) {
        Log::info("analytics: " + line);
        return;
    }
    // Append mode keeps earlier sessions, and the temporary stream closes when this statement
    // ends.
    std::ofstream(logFile_, std::ios::app) << line << '\n';
}

} // namespace engine
