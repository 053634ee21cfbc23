/*
 * Keeps one list of listeners for the whole program and hands a press to the newest alone.
 */
#include "engine/scene/BackButton.h"

#include "engine/scene/OwnedListeners.h"

namespace engine {
namespace {

OwnedListeners<std::function<void()>>& listeners() {
    static OwnedListeners<std::function<void()>> all;
    return all;
}

} // namespace

void BackButton::addListener(const void* owner, std::function<void()> onPressed) {
    listeners().add(owner, std::move(onPressed));
}

void BackButton::removeListener(const void* owner) {
    listeners().remove(owner);
}

bool BackButton::press() {
    if (listeners().empty()) {
        return false;
    }
    // Held as a copy, so a callback that removes its own listener does not destroy the function
    // being run.
    if (const std::function<void()> onPressed = listeners().newest()) {
        onPressed();
    }
    return true;
}

} // namespace engine
