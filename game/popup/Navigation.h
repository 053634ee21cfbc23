#pragma once

#include <functional>

// The one way between screens: a screen asks for the next one by name, and the composition root
// installs the handler that builds it. Without a handler the request is only remembered.
class Navigation {
public:
    enum class Screen {
        None,
        Splash,
        Menu,
        Map,
        Shop,         // the shop as the map opens it
        ShopTutorial, // the shop after a lesson, with its tutorial arrow
        NextLevel,    // the level after the one just played, through the loader
        Loader,       // the loader in front of the level the level manager holds
        BonusLoader,  // the loader in front of a bonus gallery
        Battle,
        BonusBattle,
    };
    // Screens change through a 0.5 s fade; the settings popup rebuilds the menu at once.
    enum class Transition { Fade, AtOnce };

    static Navigation& shared();

    void setHandler(std::function<void(Screen, Transition)> handler) { handler_ = std::move(handler); }
    void go(Screen screen, Transition transition = Transition::Fade);
    Screen lastScreen() const { return lastScreen_; }
    void reset() { lastScreen_ = Screen::None; }

private:
    std::function<void(Screen, Transition)> handler_;
    Screen lastScreen_ = Screen::None;
};
