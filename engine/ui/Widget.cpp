/*
 * Turns touches and key presses on a node into callbacks. A single touch listener, made when touch
 * is first enabled, feeds began, moved, ended and cancelled touches into press_, and a touch that
 * completes a press runs the click callback. Keys come in through pressByKey, which leaves press_
 * alone.
 */
#include "engine/ui/Widget.h"

namespace engine {

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    press_.cancel();
    onEnabledChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    // Turning touch off before any listener exists needs no work; later calls only flip the flag
    // on the existing listener.
    if (enabled && listener_ == nullptr) {
        installListener();
    }
    if (listener_ != nullptr) {
        listener_->enabled = enabled;
    }
}

// Reaches every touch listener on the node, and swallow_ keeps the choice for a listener installed
// later.
void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    for (const auto& listener : touchListeners()) {
        listener->swallowTouches = swallow;
    }
}

void Widget::setClickCallback(std::function<void()> callback) {
    clickCallback_ = std::move(callback);
    setTouchEnabled(true);
}

bool Widget::isClickable() const {
    return enabled_ && isTouchEnabled() && isVisibleInTree() && clickCallback_;
}

bool Widget::isKeyPressable() const {
    return isClickable() || (keyPressCallback_ && enabled_ && isVisibleInTree());
}

// A key press callback replaces the click altogether, even when the widget is clickable.
void Widget::pressByKey() {
    if (!keyPressCallback_) {
        click();
    } else if (isKeyPressable()) {
        const std::function<void()> callback = keyPressCallback_; // may remove this widget
        callback();
    }
}

void Widget::click() {
    if (!isClickable()) {
        return;
    }
    const std::function<void()> callback = clickCallback_; // may replace itself or remove this widget
    callback();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!worldBoundingBox().contains(worldPoint)) {
        return false;
    }
    // A button scrolled out of a clipping ancestor still has its world box, so the point must also
    // lie inside each such ancestor.
    for (const Node* node = parent(); node != nullptr; node = node->parent()) {
        if (node->isClippingEnabled() && !node->worldBoundingBox().contains(worldPoint)) {
            return false;
        }
    }
    return true;
}

void Widget::installListener() {
    TouchListener listener;
    listener.swallowTouches = swallow_;
    listener.onBegan = [this](const Touch& touch) {
        const bool claimed = enabled_ && isVisibleInTree() && press_.begin(hitTest(touch.location));
        onPressChanged();
        return claimed;
    };
    listener.onMoved = [this](const Touch& touch) { handleMove(touch); };
    listener.onEnded = [this](const Touch& touch) { handleEnd(touch); };
    listener.onCancelled = [this](const Touch&) {
        press_.cancel();
        onPressChanged();
    };
    listener_ = addTouchListener(std::move(listener));
}

void Widget::handleMove(const Touch& touch) {
    const bool wasPressed = press_.isPressed();
    press_.move(hitTest(touch.location));
    if (press_.isPressed() != wasPressed) {
        onPressChanged();
    }
}

void Widget::handleEnd(const Touch& touch) {
    const bool click = press_.end(hitTest(touch.location)) && enabled_;
    // The pressed look is updated before the callback runs, since no member may be used once the
    // callback has removed the widget.
    onPressChanged();
    if (click && clickCallback_) {
        // A copy: the callback may replace itself or remove this widget.
        const std::function<void()> callback = clickCallback_;
        callback();
    }
}

} // namespace engine
