#pragma once

#include "game/app/LaunchOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}
class BattlePlayer;
class GameScene;
class ScreenNavigator;

// The development entry `--level NAME`: prepares that level of the campaign in the level manager and
// opens its battle directly, without the map and the loader; with `--autoplay` the autoplayer plays
// it and the program ends with its one-line outcome. The battle's ways out go through the navigator.
class LevelLaunch {
public:
    explicit LevelLaunch(const LaunchOptions& options);
    ~LevelLaunch();

    // Runs the battle as the first scene. Throws std::runtime_error for a level the map does not have.
    void start(engine::Application& application, ScreenNavigator& navigator);

    // What the first frame of `level`'s battle waits for (its background), for the shell to decode while
    // the window opens; nothing for a gallery. Throws std::runtime_error for a level the map does not have.
    static std::vector<std::string> firstPictures(const std::string& level);

    // Battle seconds after which an autoplayed level counts as lost (a level nobody can finish).
    static constexpr float autoplayLimitSeconds = 900;

private:
    void stepAutoplayer(engine::Application& application, float dt);

    LaunchOptions options_;
    std::unique_ptr<BattlePlayer> autoplayer_;
    bool reported_ = false;
};
