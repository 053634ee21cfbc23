/*
 * Checks who hears a touch, and in which order. A Began is offered from the front-most node
 * backwards until a listener that swallows touches claims it; later phases go to the claimers,
 * wherever the finger is by then. Recorder nodes write what they hear into one string. Their boxes
 * are 100 × 100, so the points used in the tests decide which of them are hit.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

class TouchDispatcherTest : public ::testing::Test {
protected:
    // A node with a listener that claims touches inside its world box and logs what it receives.
    Node* addRecorder(Node& parent, const std::string& name, int z, bool swallow, bool watches = false) {
        auto node = std::make_unique<Node>();
        node->setName(name);
        node->setLocalZOrder(z);
        node->setContentSize({100, 100});
        // The callbacks need the node after its ownership has moved to the parent. The plain
        // pointer stays valid for them because the listener belongs to that same node.
        Node* raw = node.get();
        TouchListener listener;
        listener.swallowTouches = swallow;
        listener.watchesDescendants = watches;
        listener.onBegan = [this, raw](const Touch& touch) {
            // Only the start of a touch is tested against the box. The callbacks below log without
            // looking, so a wrongly delivered move or end shows up in the log.
            if (!raw->worldBoundingBox().contains(touch.location)) {
                return false;
            }
            log += raw->name() + ":began ";
            return true;
        };
        listener.onMoved = [this, raw](const Touch&) { log += raw->name() + ":moved "; };
        listener.onEnded = [this, raw](const Touch&) { log += raw->name() + ":ended "; };
        listener.onCancelled = [this, raw](const Touch&) { log += raw->name() + ":cancelled "; };
        raw->addTouchListener(std::move(listener));
        return parent.addChild(std::move(node));
    }
    void tap(Vec2 point) {
        dispatcher.dispatch(TouchPhase::Began, point, root);
        dispatcher.dispatch(TouchPhase::Ended, point, root);
    }

    Node root;
    TouchDispatcher dispatcher;
    std::string log;
};

} // namespace

TEST_F(TouchDispatcherTest, FrontMostFirstAndSwallowingStopsTheRest) {
    addRecorder(root, "back", 0, false);
    addRecorder(root, "middle", 1, true);
    addRecorder(root, "front", 2, false);
    tap({50, 50});
    // "front" claims without swallowing, so "middle" is asked too; "middle" swallows, so "back"
    // hears nothing. The end arrives in the order of the claims.
    EXPECT_EQ(log, "front:began middle:began front:ended middle:ended ");
}

TEST_F(TouchDispatcherTest, ChildrenAreInFrontOfTheirParentUnlessBehindIt) {
    Node* parent = addRecorder(root, "parent", 0, false);
    addRecorder(*parent, "child", 1, false);
    addRecorder(*parent, "under", -1, false);
    tap({50, 50});
    // The order is the reverse of drawing: a child with z = 1 comes before its parent, and one
    // with z = −1 after it.
    EXPECT_EQ(log, "child:began parent:began under:began child:ended parent:ended under:ended ");
}

TEST_F(TouchDispatcherTest, OnlyClaimersHearMovesAndHiddenNodesHearNothing) {
    addRecorder(root, "left", 0, false);
    Node* right = addRecorder(root, "right", 0, false);
    right->setPositionX(200);
    // Lies exactly over "right" and would be asked first if hidden nodes took part.
    addRecorder(*right, "hidden child", 0, false)->setVisible(false);
    dispatcher.dispatch(TouchPhase::Began, {250, 50}, root);
    // The finger is now inside "left", which did not claim the touch, so the move still goes to
    // "right" alone.
    dispatcher.dispatch(TouchPhase::Moved, {20, 50}, root);
    dispatcher.dispatch(TouchPhase::Ended, {20, 50}, root);
    EXPECT_EQ(log, "right:began right:moved right:ended ");
}

TEST_F(TouchDispatcherTest, AWatchingAncestorSeesSwallowedTouchesAndCanTakeThemOver) {
    // Swallows and watches its descendants: it is still offered a touch that a node inside it has
    // swallowed.
    Node* scroll = addRecorder(root, "scroll", 0, true, true);
    addRecorder(*scroll, "button", 0, true);
    addRecorder(root, "behind", -1, false);
    dispatcher.dispatch(TouchPhase::Began, {50, 50}, root);
    // The button's swallowing keeps the touch from "behind", but not from the watching ancestor.
    EXPECT_EQ(log, "button:began scroll:began ");
    log.clear();
    // Ends the claims below the scroll node and leaves its own in place: the button hears a cancel
    // and then neither the move nor the end.
    dispatcher.cancelDescendantClaims(*scroll);
    dispatcher.dispatch(TouchPhase::Moved, {60, 50}, root);
    dispatcher.dispatch(TouchPhase::Ended, {60, 50}, root);
    EXPECT_EQ(log, "button:cancelled scroll:moved scroll:ended ");

    // A scroll view and a button that let touches through: the listener behind them sees them too.
    scroll->touchListeners().front()->swallowTouches = false;
    scroll->childByName("button")->touchListeners().front()->swallowTouches = false;
    log.clear();
    tap({50, 50});
    EXPECT_EQ(log, "button:began scroll:began behind:began button:ended scroll:ended behind:ended ");
}

TEST_F(TouchDispatcherTest, AListenerRemovedMidTouchHearsNoMore) {
    Node* button = addRecorder(root, "button", 0, false);
    dispatcher.dispatch(TouchPhase::Began, {50, 50}, root);
    // The node leaves the tree while its claim is still open, so the end of the touch must not
    // reach its listener.
    button->removeFromParent();
    dispatcher.dispatch(TouchPhase::Ended, {50, 50}, root);
    EXPECT_EQ(log, "button:began ");
    // Frees the removed node. The tap that follows shows that the dispatcher has kept no claim or
    // listener that leads back to it.
    Node::releaseRemovedNodes();
    tap({50, 50});
    EXPECT_EQ(log, "button:began ");
}
