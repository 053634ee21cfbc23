// A player of keys and a game controller, scripted: key events and a virtual controller's buttons
// and stick pushed to SDL on chosen frames, so that a recording takes its actions from the platform
// as it does from a player. The game is otherwise the release one.
#include "engine/base/Scheduler.h"
#include "engine/scene/Stage.h"
#include "game/app/GameProgram.h"
#include "tests/game/battle/scene/display/VirtualPad.h"

#include <SDL.h>
#include <map>
#include <string>
#include <vector>

namespace {

SDL_Joystick* pad = nullptr;

void pushKey(const char* name, bool down) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDL_GetKeyFromName(name);
    SDL_PushEvent(&event);
}

// Hero 2, then Space held while Right moves the aim cursor; the controller's right shoulder takes the
// next hero and A fires while the stick pulls up and left; P pauses, an arrow focuses the popup's
// first button (resume) and Return presses it.
void play(float) {
    const std::int64_t frame = engine::Stage::shared().frameNumber();
    static const std::map<std::int64_t, std::pair<const char*, bool>> keys = {
        {60, {"2", true}},       {61, {"2", false}},      {80, {"Space", true}},   {81, {"Right", true}},
        {120, {"Right", false}}, {121, {"Space", false}}, {240, {"P", true}},      {241, {"P", false}},
        {270, {"Down", true}},   {271, {"Down", false}},  {280, {"Return", true}}, {281, {"Return", false}}};
    if (const auto key = keys.find(frame); key != keys.end()) {
        pushKey(key->second.first, key->second.second);
    }
    if (frame == 10) {
        pad = plugInVirtualPad("scripted pad");
    } else if (pad != nullptr && (frame == 140 || frame == 141)) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, frame == 140);
    } else if (pad != nullptr && (frame == 150 || frame == 200)) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, frame == 150);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, frame == 150 ? -20000 : 0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, frame == 150 ? -30000 : 0);
    }
}

} // namespace

int main(int argc, char** argv) {
    static const int player = 0;
    return GameProgram::run(std::vector<std::string>(argv + 1, argv + argc),
                            [] { engine::Scheduler::main().scheduleUpdate(&player, 0, play); });
}
