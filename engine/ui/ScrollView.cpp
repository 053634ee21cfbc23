/*
 * Shows a movable inner node through a clipped widget. Touches and frame updates go to
 * `behaviour_`, which owns the position, and `applyPosition` then copies it to `inner_`; code that
 * changes the behaviour's position must do the same.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

ScrollView::ScrollView() {
    auto inner = std::make_unique<Node>();
    inner_ = inner.get();
    // `attachChild` would hand the node to `inner_`, which is this very node, so it is attached
    // directly. Ownership moves on while `inner_` keeps a plain pointer.
    attachDirectChild(std::move(inner));
    setClippingEnabled(true);
    setDirection(Direction::Vertical);
    installDragListener();
    scheduleUpdate();
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    behaviour_.setAxes(direction != Direction::Vertical, direction != Direction::Horizontal);
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = contentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // The bounds must be renewed before the jump, which clamps to them.
    updateBounds();
    behaviour_.stop();
    // Lines up the top edges: a view 300 high over content 1000 high gives y = -700.
    behaviour_.jumpTo({0, view.height - inner_->contentSize().height});
    applyPosition();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    behaviour_.jumpTo(position);
    applyPosition();
}

void ScrollView::scrollTo(Vec2 innerPosition, float seconds) {
    behaviour_.scrollTo(innerPosition, seconds);
    applyPosition();
}

void ScrollView::stopAutoScroll() {
    behaviour_.stop();
}

void ScrollView::removeAllChildren() {
    inner_->removeAllChildren();
}

void ScrollView::attachChild(std::unique_ptr<Node> child) {
    inner_->addChild(std::move(child));
}

void ScrollView::onContentSizeChanged() {
    // Applies the minimum size again: content 300 high in a view grown to 400 becomes 400. It also
    // returns to the top-left.
    setInnerContainerSize(inner_->contentSize());
}

void ScrollView::update(float dt) {
    behaviour_.advance(dt);
    applyPosition();
}

void ScrollView::updateBounds() {
    const Size view = contentSize();
    const Size inner = inner_->contentSize();
    behaviour_.setBounds({view.width - inner.width, view.height - inner.height}, {0, 0});
}

void ScrollView::applyPosition() {
    inner_->setPosition(behaviour_.position());
}

void ScrollView::installDragListener() {
    TouchListener listener;
    listener.swallowTouches = swallowsTouches();
    listener.watchesDescendants = true;
    listener.onBegan = [this](const Touch& touch) {
        // Checked only when a touch begins, so disabling the view does not end a drag under way.
        if (!isEnabled() || !isVisibleInTree() || !hitTest(touch.location)) {
            return false;
        }
        behaviour_.press(touch.location);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) {
        // True once per drag, so the claims of buttons inside are cancelled a single time.
        if (behaviour_.move(touch.location)) {
            Stage::shared().touchDispatcher().cancelDescendantClaims(*this);
        }
        applyPosition();
    };
    listener.onEnded = [this](const Touch&) { behaviour_.release(); };
    listener.onCancelled = [this](const Touch&) { behaviour_.cancel(); };
    addTouchListener(std::move(listener));
}

} // namespace engine
