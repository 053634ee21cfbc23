#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PressTracker.h"

#include <functional>

namespace engine {

// A node that can take touches: the base of the layout controls. A touch-enabled widget claims a touch
// that begins on it (inside its world box and inside every clipping ancestor, while it and its
// ancestors are visible and it is enabled) and swallows it unless told otherwise; the click callback
// runs when that touch ends on the widget.
class Widget : public Node {
public:
    Widget() = default;

    // Disabled widgets take no touches (buttons also look disabled).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr && listener_->enabled; }

    // False lets the touch go on to the listeners behind (a scene listener under a scroll view).
    void setSwallowTouches(bool swallow);
    bool swallowsTouches() const { return swallow_; }

    // Runs when a touch that began on the widget ends on it. Setting one enables touch.
    void setClickCallback(std::function<void()> callback);
    // Runs the click callback as a touch ending on the widget would (a dialog's close button answering
    // the back key); nothing while the widget is disabled, hidden or takes no touches.
    void click();
    // A tap would click it now: enabled, taking touches, shown, with a click callback.
    bool isClickable() const;

    // For a control whose taps its screen tells apart itself (the map's levels): what a key pressing
    // it does. It takes the key focus while enabled and shown, touch or not.
    void setKeyPressCallback(std::function<void()> callback) { keyPressCallback_ = std::move(callback); }
    bool isKeyPressable() const;
    // The key press callback, or else click().
    void pressByKey();

    bool hitTest(Vec2 worldPoint) const;
    const PressTracker& press() const { return press_; }

protected:
    // The pressed look changed (buttons swap pictures).
    virtual void onPressChanged() {}
    virtual void onEnabledChanged() {}

private:
    void installListener();
    void handleMove(const Touch& touch);
    void handleEnd(const Touch& touch);

    bool enabled_ = true;
    bool swallow_ = true;
    PressTracker press_;
    std::function<void()> clickCallback_;
    std::function<void()> keyPressCallback_;
    TouchListener* listener_ = nullptr; // owned by the node's listener list
};

} // namespace engine
