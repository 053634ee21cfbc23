#pragma once

#include "engine/scene/TouchListener.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

// Routes the single touch to the listeners of a scene's nodes (see TouchListener for the rules).
// Listeners of invisible nodes, and of nodes under an invisible ancestor, are not offered touches.
class TouchDispatcher {
public:
    void dispatch(TouchPhase phase, Vec2 location, Node& root);
    // Ends the touch with a cancellation for the claiming listeners of `ancestor`'s descendants (a
    // scroll view that starts dragging takes the touch from the button under the finger).
    void cancelDescendantClaims(const Node& ancestor);
    // Cancels the touch for every claiming listener (scene changes).
    void cancelAll();
    bool isTouching() const { return touching_; }

private:
    struct Candidate {
        Node* node;
        std::shared_ptr<TouchListener> listener;
    };
    struct Claim {
        Node* node;
        std::weak_ptr<TouchListener> listener;
    };

    void begin(Node& root);
    void deliver(TouchPhase phase);
    static void collect(Node& node, std::vector<Candidate>& out);
    static bool isAncestor(const Node* ancestor, const Node* node);

    Touch touch_;
    bool touching_ = false;
    std::vector<Claim> claims_;
};

} // namespace engine
