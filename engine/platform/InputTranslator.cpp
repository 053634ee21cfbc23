/*
 * Two lookup maps, filled once in the constructor, turn key codes and controller buttons into
 * actions, and translate() sends each SDL event to the matching lookup, to the stick code or to
 * the plug handling. An empty result means that the event gives the game no input, which includes
 * controllers coming and going. The stick code remembers the last position sent on each axis, so
 * its answer depends on earlier events. Open controllers are kept by instance id until they are
 * unplugged or the translator goes.
 */
#include "engine/platform/InputTranslator.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// A stick at rest reads a little off its centre.
constexpr int deadZone = 8000;
constexpr int stickStep = 50;

// The raw axis (-32768 to 32767) as -1000 to 1000 in steps, 0 inside the dead zone.
int stickPosition(int raw) {
    if (std::abs(raw) < deadZone) {
        return 0;
    }
    const int sign = raw < 0 ? -1 : 1;
    // Measuring from the edge of the dead zone makes the output start at zero there instead of
    // jumping. The clamp gives -32768 the same full deflection as 32767.
    const int beyond = std::min(std::abs(raw), 32767) - deadZone;
    const int scaled = beyond * stickFullDeflection / (32767 - deadZone);
    // Integer division drops the part step towards the centre: with a full deflection of 1000, raw
    // 20000 scales to 484 and comes out as 450, and 9239 is the first raw value to give 50.
    return sign * (scaled / stickStep) * stickStep;
}

// A held arrow or Tab steps on through a menu as the key repeats; a held confirm presses once.
bool repeats(InputAction action) {
    return action == InputAction::Up || action == InputAction::Down || action == InputAction::Left ||
           action == InputAction::Right || action == InputAction::Next || action == InputAction::Previous;
}

InputEvent press(InputAction action, bool down) {
    return InputEvent::action(static_cast<int>(action), down ? 1 : 0);
}

} // namespace

InputTranslator::InputTranslator() {
    for (const InputBinding& binding : inputBindings) {
        if (binding.key != nullptr) {
            // A later binding of the same key replaces the earlier one.
            keys_[SDL_GetKeyFromName(binding.key)] = binding.action;
        }
        if (binding.button != nullptr) {
            buttons_[SDL_GameControllerGetButtonFromString(binding.button)] = binding.action;
        }
    }
    // A failure here is only logged, and the keyboard bindings go on working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        started_ = true;
    } else {
        Log::info(std::string("no game controllers: ") + SDL_GetError());
    }
}

InputTranslator::~InputTranslator() {
    // Controllers are closed before the subsystem they belong to is stopped.
    for (const auto& [instance, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const auto bound = keys_.find(event.key.keysym.sym);
        if (bound == keys_.end() || (event.key.repeat != 0 && !repeats(bound->second))) {
            return std::nullopt;
        }
        return press(bound->second, event.type == SDL_KEYDOWN);
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        // These two are tested before the bindings, so a binding for either has no effect. Back is
        // sent on the press alone; the release gives nothing.
        if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK) {
            return event.type == SDL_CONTROLLERBUTTONDOWN ? std::optional(InputEvent::back()) : std::nullopt;
        }
        const auto bound = buttons_.find(button);
        if (bound == buttons_.end()) {
            return std::nullopt;
        }
        return press(bound->second, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
    case SDL_CONTROLLERAXISMOTION:
        return translateAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL passes a device index, for a removed one the instance id, hence
        // the different parameters of the two calls.
        plugIn(event.cdevice.which);
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        unplug(event.cdevice.which);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::translateAxis(const SDL_ControllerAxisEvent& event) {
    const bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && event.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return std::nullopt;
    }
    // SDL's stick points down for positive values; the game's y axis points up.
    const int position = horizontal ? stickPosition(event.value) : -stickPosition(event.value);
    // One remembered position per axis serves all controllers together.
    int& last = horizontal ? stickX_ : stickY_;
    if (position == last) {
        return std::nullopt;
    }
    last = position;
    return InputEvent::action(static_cast<int>(horizontal ? InputAction::AimX : InputAction::AimY), position);
}

void InputTranslator::plugIn(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::info(std::string("cannot open the game controller: ") + SDL_GetError());
        return;
    }
    // Device indexes shift as devices come and go, while the instance id stays the same for as
    // long as the controller is connected.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!controllers_.emplace(instance, controller).second) {
        SDL_GameControllerClose(controller); // already open: SDL counts the second opening
    }
}

void InputTranslator::unplug(SDL_JoystickID instance) {
    const auto open = controllers_.find(instance);
    if (open != controllers_.end()) {
        SDL_GameControllerClose(open->second);
        controllers_.erase(open);
    }
}

} // namespace engine
