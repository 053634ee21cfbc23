#pragma once

#include "engine/scene/InputBindings.h"
#include "engine/scene/InputEvent.h"

#include <SDL.h>
#include <map>
#include <optional>

namespace engine {

// Turns SDL's keyboard and game-controller events into the game's inputs, by the bindings of
// InputBindings.h: a bound key or button gives its action pressed (1) or released (0), the left stick
// its position on each axis (AimX, AimY, -1000 to 1000 past a dead zone, in steps so that a resting
// stick does not flood the frame), the controller's "b" and "back" the back key. Opens each game
// controller as it is plugged in (those present at start arrive as plugged in too) and closes it
// when it goes. A held key's repeats are no new presses, but for the arrows and Tab (menus step on).
// Esc, F11 and unbound keys stay with the shell.
class InputTranslator {
public:
    InputTranslator();
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    std::optional<InputEvent> translate(const SDL_Event& event);

private:
    std::optional<InputEvent> translateAxis(const SDL_ControllerAxisEvent& event);
    void plugIn(int deviceIndex);
    void unplug(SDL_JoystickID instance);

    std::map<SDL_Keycode, InputAction> keys_;
    std::map<SDL_GameControllerButton, InputAction> buttons_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    int stickX_ = 0;
    int stickY_ = 0;
    bool started_ = false; // the controller subsystem is ours to stop
};

} // namespace engine
