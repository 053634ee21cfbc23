#pragma once

#include "engine/scene/InputBindings.h"

#include <vector>

namespace engine {

class Node;
class Widget;
class FocusRing;

// Moves a focus between the controls a player could tap, by keys and controller buttons, and presses
// the focused one. The controls are those of the newest focus scope still shown in the running scene
// (a popup adds itself as one), else of the scene itself: every widget that a tap would click now
// (enabled, touch enabled, shown, inside its clipping ancestors; or pressable by key, see Widget) or
// once its scroll view scrolls to it; not an area over the whole screen (the back key closes those)
// (a focused control is scrolled into view). Nothing is focused, and no ring shown, until a key asks
// for it; a touch hides the ring again. Main thread only.
class FocusNavigator {
public:
    static FocusNavigator& shared();

    void addScope(Node* root);
    void removeScope(Node* root);
    // The newest scope under the running scene, or the scene; nullptr without a running scene.
    Node* activeScope() const;

    // Arrows: the nearest control that way, staying put at the edge; Next and Previous: the
    // following control in reading order (rows from the top, left to right), round to the first.
    // Confirm presses the focused control (Widget::pressByKey). A stick past half way steps once, like an
    // arrow. The first key in a scope focuses its first control (its confirm button when it has one). False
    // for an action that does not move the focus.
    bool handle(InputAction action, int value);

    // `node` lies in the active scope.
    bool isInActiveScope(const Node& node) const;

    // The focused control, nullptr when none is shown.
    Widget* focused() const;
    void clearFocus();

    // The controls of `scope` a tap would click (scrolled to), in reading order.
    static std::vector<Widget*> controls(Node& scope);

private:
    friend class FocusRing;

    bool step(InputAction action);
    void focus(Widget* control);
    Widget* defaultControl(const std::vector<Widget*>& controls) const;
    bool stickStep(InputAction axis, int value);

    std::vector<Node*> scopes_; // oldest first
    FocusRing* ring_ = nullptr; // a child of the focused control; it tells when it goes
    int stickX_ = 0;
    int stickY_ = 0;
};

} // namespace engine
