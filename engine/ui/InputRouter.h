#pragma once

#include "engine/scene/InputBindings.h"
#include "engine/scene/InputEvent.h"

#include <functional>

namespace engine {

// Where key and controller input goes once the stage delivers it: to the listener of the focus's
// scope (the newest popup shown, else the running scene: the battle's heroes and aim, the pause
// popup's Pause), which takes what it wants, and the rest to the focus, which moves between the
// scope's controls. Main thread only.
class InputRouter {
public:
    // Answers true for an action it took. `owner` is the scene or popup whose keys they are; replaces
    // its listener if it has one.
    using Listener = std::function<bool(InputAction action, int value)>;
    static void addListener(const void* owner, Listener listener);
    static void removeListener(const void* owner);

    // The stage's action handler.
    static void deliver(const InputEvent& input);
};

} // namespace engine
