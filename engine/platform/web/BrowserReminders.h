#pragma once

namespace engine {

// The page's stand-in for the phone's reminders: while the page is open, the pending reminders that
// come due are shown over the game, each once. Those still pending stay in the settings store.
class BrowserReminders {
public:
    // Looks for due reminders every second from the frame loop.
    static void start();
};

} // namespace engine
