#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/TouchListener.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One input as the game takes it, whichever device it came from. The platform queues them on the
// stage, which delivers them at the start of the next frame; a recording keeps exactly these and a
// replay gives them back in the same place.
struct InputEvent {
    enum class Kind { Touch, Back, Key, Action };

    Kind kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began; // Touch
    Vec2 point;                           // Touch: window pixels while queued, design points when delivered
    std::string keyName;                  // Key: as KeyPress listeners know it ("F", "G")
    int code = 0;                         // Action: what a bound key or button asks (an InputAction)
    int value = 0;                        // Action: 1 pressed, 0 released, or a stick's position

    static InputEvent touch(TouchPhase phase, Vec2 point) { return {Kind::Touch, phase, point, {}}; }
    static InputEvent back() { return {Kind::Back, TouchPhase::Began, {}, {}}; }
    static InputEvent key(std::string name) { return {Kind::Key, TouchPhase::Began, {}, std::move(name)}; }
    static InputEvent action(int code, int value) {
        return {Kind::Action, TouchPhase::Began, {}, {}, code, value};
    }
};

// Watches the input of every frame (a recording), and may replace it (a replay).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    // At the start of frame `frame`, before delivery: the platform's inputs in arrival order, touches
    // in design points.
    virtual void frameInputs(std::int64_t frame, std::vector<InputEvent>& inputs) = 0;
    // A touch a program dispatched itself (an autoplayer), in design points, during frame `frame`.
    virtual void injectedTouch(std::int64_t frame, TouchPhase phase, Vec2 point) = 0;
};

} // namespace engine
