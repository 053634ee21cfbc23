/*
 * Routes a named key press to one callback, chosen from a single process-wide list kept in order
 * of registration. Registering appends to that list and pressing searches it from the end, so a
 * newer screen covers an older one until its owner is removed.
 */
#include "engine/scene/KeyPress.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct KeyListener {
    // Only compared as an identity, never dereferenced.
    const void* owner;
    std::string key;
    std::function<void()> onPressed;
};

std::vector<KeyListener>& keyListeners() {
    static std::vector<KeyListener> all; // oldest first
    return all;
}

template <class Matches> void eraseListeners(Matches matches) {
    auto& all = keyListeners();
    all.erase(std::remove_if(all.begin(), all.end(), matches), all.end());
}

} // namespace

void KeyPress::addListener(const void* owner, const std::string& key, std::function<void()> onPressed) {
    eraseListeners([&](const KeyListener& l) { return l.owner == owner && l.key == key; });
    keyListeners().push_back({owner, key, std::move(onPressed)});
}

void KeyPress::removeListener(const void* owner) {
    eraseListeners([owner](const KeyListener& l) { return l.owner == owner; });
}

bool KeyPress::press(const std::string& key) {
    const auto& all = keyListeners();
    const auto newest =
        std::find_if(all.rbegin(), all.rend(), [&](const KeyListener& l) { return l.key == key; });
    if (newest == all.rend()) {
        return false;
    }
    // A copy: the listener may remove itself or add another.
    const std::function<void()> onPressed = newest->onPressed;
    // An empty callback still counts as a listener: the press is consumed and older listeners of
    // the key don't get it.
    if (onPressed) {
        onPressed();
    }
    return true;
}

} // namespace engine
