#pragma once

#include "engine/scene/InputBindings.h"
#include "engine/scene/InputEvent.h"

#include <functional>

namespace engine {

// Where key and controller input goes once the stage delivers it. While a popup (a focus scope) is
// shown, it moves the focus between the popup's controls; otherwise the newest screen listener (the
// battle's heroes and aim) takes what it wants first and the focus gets the rest. Main thread only.
class InputRouter {
public:
    // Answers true for an action it took. Replaces `owner`'s listener if it has one.
    using Listener = std::function<bool(InputAction action, int value)>;
    static void addListener(const void* owner, Listener listener);
    static void removeListener(const void* owner);

    // The stage's action handler.
    static void deliver(const InputEvent& input);
};

} // namespace engine
