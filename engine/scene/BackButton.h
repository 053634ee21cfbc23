#pragma once

#include <functional>

namespace engine {

// The phone's back button; Esc on the desktop. Scenes and dialogs listen while they are shown; a
// press goes to the newest listener only, so a dialog on top of a screen takes it first.
// Main thread only; no SDL here, so screens can listen.
class BackButton {
public:
    // Replaces `owner`'s listener if it has one (and makes it the newest).
    static void addListener(const void* owner, std::function<void()> onPressed);
    static void removeListener(const void* owner);
    // Delivers a press; false when nobody listens.
    static bool press();
};

} // namespace engine
