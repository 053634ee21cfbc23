#pragma once

namespace engine {

// What a key or a game-controller button asks for, whichever device it came from: the code of an
// action input (InputEvent::action). Replay files hold these numbers, so a value never changes meaning.
enum class InputAction : int {
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Confirm = 5, // held in battle: fire at the aim cursor
    Next = 6,    // the next control, in battle the next hero
    Previous = 7,
    Pause = 8,
    Speed = 9,
    Hero1 = 11,
    Hero2 = 12,
    Hero3 = 13,
    Hero4 = 14,
    Super1 = 21,
    Super2 = 22,
    Super3 = 23,
    Super4 = 24,
    SuperSelected = 25, // the selected hero's super attack
    AimX = 31,          // the left stick, value from -1000 (left) to 1000 (right)
    AimY = 32,          // value from -1000 (down) to 1000 (up)
};

// Key and button values of an action's input: 1 pressed, 0 released; a stick's position otherwise.
constexpr int stickFullDeflection = 1000;

// One binding, by SDL's names of keys ("Space", "1") and game-controller buttons ("a", "dpup");
// Esc and the controller's "b" and "back" are the phone's back key (InputEvent::back()). Keys bound to
// no action reach KeyPress listeners by name: F, the battle's speed, among them.
struct InputBinding {
    InputAction action;
    const char* key;    // nullptr: no key
    const char* button; // nullptr: no controller button
};

inline constexpr InputBinding inputBindings[] = {
    {InputAction::Up, "Up", "dpup"},
    {InputAction::Down, "Down", "dpdown"},
    {InputAction::Left, "Left", "dpleft"},
    {InputAction::Right, "Right", "dpright"},
    {InputAction::Confirm, "Return", "a"},
    {InputAction::Confirm, "Space", nullptr},
    {InputAction::Confirm, "Keypad Enter", nullptr},
    {InputAction::Next, "Tab", "rightshoulder"},
    {InputAction::Previous, nullptr, "leftshoulder"},
    {InputAction::Pause, "P", "start"},
    {InputAction::Speed, nullptr, "x"},
    {InputAction::Hero1, "1", nullptr},
    {InputAction::Hero2, "2", nullptr},
    {InputAction::Hero3, "3", nullptr},
    {InputAction::Hero4, "4", nullptr},
    {InputAction::Super1, "Q", nullptr},
    {InputAction::Super2, "W", nullptr},
    {InputAction::Super3, "E", nullptr},
    {InputAction::Super4, "R", nullptr},
    {InputAction::SuperSelected, nullptr, "y"},
};

// The bindings as the player reads them (--help, the pause popup): a text key of the localization
// file, with its English text for where there is none, and the keys and buttons as printed.
struct BindingLine {
    const char* textKey;
    const char* english;
    const char* keys;
    const char* buttons;
};

inline constexpr BindingLine bindingLines[] = {
    {"binding-heroes", "select a hero", "1 2 3 4", "LB RB"},
    {"binding-aim", "aim", "mouse, arrows", "left stick"},
    {"binding-fire", "fire", "mouse, Space", "A"},
    {"binding-super", "super attack", "Q W E R", "Y"},
    {"binding-speed", "battle speed x2", "F", "X"},
    {"binding-pause", "pause", "P", "Start"},
    {"binding-back", "back", "Esc", "B, Back"},
    {"binding-menus", "menus: move the focus, press", "arrows, Tab, Enter", "d-pad, A"},
};

} // namespace engine
