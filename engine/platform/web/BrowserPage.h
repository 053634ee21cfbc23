#pragma once

#include <string>

namespace engine {

class Scene;

// What the game asks of the web page around it (the page's own script answers): keeping the player's
// data in the browser's storage, short notices over the game, opening addresses in a new tab.
class BrowserPage {
public:
    // Copies the data folder to the browser's storage; a copy asked for while one runs follows it.
    static void saveStorage();
    // A line shown over the game for a few seconds.
    static void showNotice(const std::string& text);
    // Opens an http or https address in a new tab; false when refused or blocked.
    static bool openUrl(const std::string& url);
    // A frame was drawn; `workMs` is what it took to make (events, the stage, drawing).
    static void frameShown(long long frame, double workMs);
    // Another scene runs now; the page keeps its class name (what a test of the page waits for).
    static void sceneShown(const Scene& scene);
    // The game stopped (its window closed, or the asked-for frames ran out) with this status.
    static void gameEnded(int status);
};

} // namespace engine
