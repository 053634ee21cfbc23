#pragma once

#include <SDL.h>

// A game controller of SDL's own, as if plugged in: the shell sees it arrive on its next events. Its
// buttons and axes are set with SDL_JoystickSetVirtualButton and SDL_JoystickSetVirtualAxis. Null
// (SDL_GetError says why) when SDL cannot make one.
inline SDL_Joystick* plugInVirtualPad(const char* name) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = name;
    const int device = SDL_JoystickAttachVirtualEx(&description);
    return device < 0 ? nullptr : SDL_JoystickOpen(device);
}
