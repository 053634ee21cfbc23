#pragma once

#include "engine/ui/ScrollBehaviour.h"
#include "engine/ui/Widget.h"

namespace engine {

// A clipped window onto a larger inner container that the finger drags (with inertia after release)
// along one or both axes. Children added to the scroll view go into the inner container, and
// `removeAllChildren` empties it. Touches that begin on buttons inside still scroll the content: once
// the finger has moved past the drag threshold, the button's touch is cancelled. With swallowing off,
// the listeners behind the scroll view (the scene's) see every touch too.
//
// The inner position is the inner container's bottom-left corner in the view, between
// (view − inner size) and 0 on each axis.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();

    void setDirection(Direction direction);
    Direction direction() const { return direction_; }

    Node& innerContainer() const { return *inner_; }
    // At least the view's size on each axis. Resizing shows the top-left of the content.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return inner_->contentSize(); }
    // Clamped to the bounds above.
    void setInnerContainerPosition(Vec2 position);
    Vec2 innerContainerPosition() const { return inner_->position(); }

    void scrollTo(Vec2 innerPosition, float seconds);
    void stopAutoScroll();
    ScrollBehaviour::State scrollState() const { return behaviour_.state(); }

    void removeAllChildren() override;
    void update(float dt) override;

protected:
    void attachChild(std::unique_ptr<Node> child) override;
    void onContentSizeChanged() override;

private:
    void installDragListener();
    void updateBounds();
    void applyPosition();

    Direction direction_ = Direction::Vertical;
    ScrollBehaviour behaviour_;
    Node* inner_;
};

} // namespace engine
