#pragma once

#include <functional>
#include <string>

namespace engine {

// Keys the platform passes on to the game by name ("F", "Tab": the names the platform's key table
// gives them), so that screens bind keys without the platform's headers. Like the back button, a
// press goes to the newest listener of that key only. Main thread only.
class KeyPress {
public:
    // Replaces `owner`'s listener of `key` if it has one (and makes it the newest).
    static void addListener(const void* owner, const std::string& key, std::function<void()> onPressed);
    // Every listener of `owner`.
    static void removeListener(const void* owner);
    // Delivers a press of `key`; false when nobody listens to it.
    static bool press(const std::string& key);
};

} // namespace engine
