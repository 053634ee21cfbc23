/*
 * Starts the engine with the launch options and shows an empty scene. The application calls the
 * start function passed to run, which installs the reader for text files before the scene begins,
 * so texts can be loaded from then on. The application's status is returned to the caller.
 */
#include "game/DesktopLaunch.h"

#include "engine/base/AssetFiles.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "game/core/Localization.h"

#include <iostream>
#include <stdexcept>

namespace {

engine::ApplicationOptions applicationOptions(const LaunchOptions& launch) {
    engine::ApplicationOptions options;
    options.windowWidth = launch.windowWidth;
    options.windowHeight = launch.windowHeight;
    options.headless = launch.headless;
    options.fast = launch.fast;
    options.frames = launch.frames;
    options.screenshot = launch.screenshot;
    return options;
}

} // namespace

int DesktopLaunch::run() {
    try {
        engine::Application application(applicationOptions(options_), engine::Stage::shared());
        return application.run([] {
            Localization::setLoadFileFunction(
                [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
            // The first scene; the splash takes this place once the menus exist.
            engine::Stage::shared().runWithScene(std::make_unique<engine::Scene>());
        });
    } catch (const std::runtime_error& error) {
        std::cerr << "ostrevan: " << error.what() << '\n';
        return 1;
    }
}
