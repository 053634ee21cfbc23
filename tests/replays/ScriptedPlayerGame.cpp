// A person at the window, scripted: the window's own mouse and key events, pushed on chosen frames,
// so that a recording takes its input from the platform as it does from a player (the autoplayers
// touch the scene directly). The game is otherwise the release one.
#include "engine/base/Scheduler.h"
#include "engine/scene/Stage.h"
#include "game/app/GameProgram.h"

#include <SDL.h>
#include <string>
#include <vector>

namespace {

// The game is started with --window 640x360: the field's right half is around (480, 180).
constexpr int fingerX = 480;
constexpr int fingerY = 180;

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void pushEscape() {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}

// From frame 60 a finger holds on the field right of the middle and drags across it for a second;
// at frame 200 Esc opens the pause, at frame 260 it closes it again.
void play(float) {
    const std::int64_t frame = engine::Stage::shared().frameNumber();
    const int x = fingerX, y = fingerY;
    if (frame == 60) {
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    } else if (frame > 60 && frame < 120) {
        pushMouse(SDL_MOUSEMOTION, x - static_cast<int>(frame - 60) * 2, y + static_cast<int>(frame - 60));
    } else if (frame == 120) {
        pushMouse(SDL_MOUSEBUTTONUP, x - 120, y + 60);
    } else if (frame == 200 || frame == 260) {
        pushEscape();
    }
}

} // namespace

int main(int argc, char** argv) {
    static const int player = 0;
    return GameProgram::run(std::vector<std::string>(argv + 1, argv + argc),
                            [] { engine::Scheduler::main().scheduleUpdate(&player, 0, play); });
}
