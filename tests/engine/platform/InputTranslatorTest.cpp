/*
 * Feeds hand-built SDL events to InputTranslator and checks which action and value each becomes,
 * if any, after checking that SDL knows the names in the binding table. The translator remembers
 * what the stick last reported, so the stick cases build on one another.
 */
#include "engine/platform/InputTranslator.h"

#include "engine/render/MediaLibraries.h"

#include <gtest/gtest.h>
#include <optional>

using namespace engine;

namespace {

// The name must be one SDL knows, otherwise the symbol is SDLK_UNKNOWN and the event stands for no
// real key.
SDL_Event key(const char* name, Uint32 type, int repeat = 0) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = SDL_GetKeyFromName(name);
    event.key.repeat = static_cast<Uint8>(repeat);
    return event;
}

SDL_Event button(SDL_GameControllerButton which, Uint32 type) {
    SDL_Event event{};
    event.cbutton.type = type;
    event.cbutton.button = static_cast<Uint8>(which);
    return event;
}

// SDL gives axis positions as signed 16-bit numbers, so value has to lie between -32768 and 32767.
SDL_Event axis(SDL_GameControllerAxis which, int value) {
    SDL_Event event{};
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(which);
    event.caxis.value = static_cast<Sint16>(value);
    return event;
}

// The action and value an event stands for; {0, 0} for a back press, {-1, -1} for none.
std::pair<int, int> meaning(InputTranslator& translator, const SDL_Event& event) {
    const std::optional<InputEvent> input = translator.translate(event);
    if (!input) {
        return {-1, -1};
    }
    return input->kind == InputEvent::Kind::Back ? std::pair{0, 0} : std::pair{input->code, input->value};
}

} // namespace

TEST(InputTranslatorTest, EveryBindingNamesAKeyOrButtonSdlKnows) {
    for (const InputBinding& binding : inputBindings) {
        // A binding may lack its key or its button; a null name marks the missing one.
        if (binding.key != nullptr) {
            EXPECT_NE(SDL_GetKeyFromName(binding.key), SDLK_UNKNOWN) << binding.key;
        }
        if (binding.button != nullptr) {
            EXPECT_NE(SDL_GameControllerGetButtonFromString(binding.button), SDL_CONTROLLER_BUTTON_INVALID)
                << binding.button;
        }
    }
}

TEST(InputTranslatorTest, KeysButtonsAndTheStickBecomeActions) {
    MediaLibraries libraries(true);
    InputTranslator translator;
    const auto code = [](InputAction action) { return static_cast<int>(action); };
    // Repeats depend on the action: a held Space gives nothing, so one press confirms once, while
    // a held arrow gives another step. Stick values are in thousandths of full deflection, with up
    // and right positive.
    const struct {
        const char* what;
        SDL_Event event;
        std::pair<int, int> expected;
    } cases[] = {
        {"a hero key", key("3", SDL_KEYDOWN), {code(InputAction::Hero3), 1}},
        {"its release", key("3", SDL_KEYUP), {code(InputAction::Hero3), 0}},
        {"a held confirm repeating", key("Space", SDL_KEYDOWN, 1), {-1, -1}},
        {"a held arrow repeating: a step more", key("Down", SDL_KEYDOWN, 1), {code(InputAction::Down), 1}},
        {"an unbound key (by name to KeyPress)", key("F", SDL_KEYDOWN), {-1, -1}},
        {"the pad's A",
         button(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLERBUTTONDOWN),
         {code(InputAction::Confirm), 1}},
        {"the pad's B: back", button(SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLERBUTTONDOWN), {0, 0}},
        {"B let go: nothing", button(SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLERBUTTONUP), {-1, -1}},
        {"the stick inside its dead zone", axis(SDL_CONTROLLER_AXIS_LEFTX, 7000), {-1, -1}},
        {"the stick nearly full right",
         axis(SDL_CONTROLLER_AXIS_LEFTX, 32000),
         {code(InputAction::AimX), 950}},
        {"a little less: the same step", axis(SDL_CONTROLLER_AXIS_LEFTX, 31800), {-1, -1}},
        {"the stick full right", axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), {code(InputAction::AimX), 1000}},
        {"back to rest", axis(SDL_CONTROLLER_AXIS_LEFTX, 100), {code(InputAction::AimX), 0}},
        {"the stick pushed up (SDL: negative)",
         axis(SDL_CONTROLLER_AXIS_LEFTY, -32768),
         {code(InputAction::AimY), 1000}},
        {"the right stick", axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767), {-1, -1}},
    };
    // One translator takes all the cases, so their order is part of the test: 31800 reports
    // nothing because 32000 has just reported the same 950, and the return to 100 reports 0
    // because the stick was out before.
    for (const auto& c : cases) {
        EXPECT_EQ(meaning(translator, c.event), c.expected) << c.what;
    }
}
