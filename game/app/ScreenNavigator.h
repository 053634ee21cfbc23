#pragma once

#include "game/popup/Navigation.h"

#include <functional>
#include <memory>

namespace engine {
class Scene;
}

// The composition root's side of Navigation: knows how to build every screen, replaces the running one
// with it (through a 0.5 s fade unless asked to change at once), ignores requests while a change is
// under way, and answers the back key for the screen on show. A screen that does not exist yet opens
// the main menu instead and says so in the log.
class ScreenNavigator {
public:
    using Screen = Navigation::Screen;
    using Transition = Navigation::Transition;
    using Factory = std::function<std::unique_ptr<engine::Scene>()>;

    static constexpr float fadeSeconds = 0.5f;

    // Installs itself as Navigation's handler and as the oldest back-key listener (popups opened later
    // take the key first). `quit` ends the program (the menu's quit question).
    explicit ScreenNavigator(std::function<void()> quit);
    ~ScreenNavigator();
    ScreenNavigator(const ScreenNavigator&) = delete;
    ScreenNavigator& operator=(const ScreenNavigator&) = delete;

    // Makes `screen` the first scene: running at once, or with `fade` coming in out of black.
    void start(Screen screen, bool fade);
    void open(Screen screen, Transition transition);
    Screen current() const { return current_; }
    // Whether the game can build `screen` (its own or, when missing, the menu).
    static bool exists(Screen screen);

    // What the back key does with no popup open: the menu asks whether to quit; the map and the shop
    // press their back button, the battles their pause button; the splash and the loaders ignore it.
    void back();

private:
    std::unique_ptr<engine::Scene> build(Screen& screen) const;
    void askToQuit();

    std::function<void()> quit_;
    Screen current_ = Screen::None;
};
