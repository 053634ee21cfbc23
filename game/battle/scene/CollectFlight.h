#pragma once

namespace engine {
class Button;
class Node;
} // namespace engine

// A collected bonus's picture flying from where it lay to the counter it adds to, so the player sees
// what the touch earned and where it went. Only a picture: what the bonus gives is given at the touch.
class CollectFlight {
public:
    static constexpr const char* name = "collectFlight";
    static constexpr float flightSeconds = 0.45f;
    // The picture bursts and fades on the counter for this long before it goes.
    static constexpr float burstSeconds = 0.15f;

    // Draws `bonus`'s picture over `layer` at its place and size on screen and flies it, shrinking, to
    // the middle of `counter`.
    static void fly(engine::Node& layer, const engine::Button& bonus, const engine::Node& counter);
};
