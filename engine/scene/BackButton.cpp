/*
 * Keeps one process-wide list of callbacks, each tagged with an owner pointer, and a press runs
 * the one at the back. The pointer is compared but never dereferenced; an owner whose callback
 * uses it must remove the listener before it is destroyed.
 */
#include "engine/scene/BackButton.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listener {
    const void* owner;
    std::function<void()> onPressed;
};

std::vector<Listener>& listeners() {
    // Built on first use, so it is ready whenever the first listener registers.
    static std::vector<Listener> all; // oldest first
    return all;
}

} // namespace

void BackButton::addListener(const void* owner, std::function<void()> onPressed) {
    removeListener(owner);
    listeners().push_back({owner, std::move(onPressed)});
}

void BackButton::removeListener(const void* owner) {
    auto& all = listeners();
    all.erase(std::remove_if(all.begin(), all.end(), [owner](const Listener& l) { return l.owner == owner; }),
              all.end());
}

bool BackButton::press() {
    if (listeners().empty()) {
        return false;
    }
    // A copy: the listener may remove itself (a dialog closing) or add another.
    const std::function<void()> onPressed = listeners().back().onPressed;
    // A listener with an empty callback still consumes the press: older listeners are not tried.
    if (onPressed) {
        onPressed();
    }
    return true;
}

} // namespace engine
