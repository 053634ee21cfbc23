#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/TouchListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;

// One element of the scene graph.
//
// Ownership: a parent owns its children (`std::unique_ptr`); everything else holds plain, non-owning
// pointers. Removing a node (`removeFromParent`, `removeChild`, `removeAllChildren`) cleans it up at
// once (its actions, scheduled callbacks and touch listeners stop, for the whole subtree) but frees it
// only at the end of the frame (`releaseRemovedNodes`, called by the stage), so a callback may remove
// the node it runs on, or that node's parent, and return safely. `detachFromParent` takes a node out
// without cleanup and hands ownership to the caller, to be added elsewhere.
//
// Geometry: design points, y up. `position` is where the anchor point sits in the parent; children are
// placed relative to the bottom-left corner of this node's content box. Rotation is in degrees,
// clockwise; a negative scale mirrors. Opacity and colour cascade: a node is drawn with its own value
// multiplied by its parent's displayed one.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree -------------------------------------------------------------------------------------
    // Adds `child` in front of the children with the same local z-order (keeps the child's z-order).
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        attachChild(std::move(child));
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int localZOrder) {
        child->setLocalZOrder(localZOrder);
        return addChild(std::move(child));
    }

    void removeFromParent();
    void removeChild(Node* child);
    virtual void removeAllChildren();
    std::unique_ptr<Node> detachFromParent();

    Node* parent() const { return parent_; }
    // Children in drawing order: by local z-order, then by the order they were added.
    const std::vector<std::unique_ptr<Node>>& children() const;
    std::size_t childCount() const { return children_.size(); }
    // The first direct child with this name, or nullptr.
    Node* childByName(const std::string& name) const;
    // The first descendant with this name in breadth-first order: each node taken from the queue is
    // asked for a direct child of that name before its children join the queue. Never `this`.
    Node* findDescendantByName(const std::string& name) const;
    // Moves on whenever a node anywhere is added, removed, renamed, shown, hidden or given another
    // z-order: what a search of the tree found stays true while it is unchanged.
    static unsigned long treeVersion() { return treeVersion_; }

    // --- identity and geometry --------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        ++treeVersion_;
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { changeGeometry(position_, position); }
    void setPosition(float x, float y) { changeGeometry(position_, Vec2(x, y)); }
    void setPositionX(float x) { changeGeometry(position_.x, x); }
    void setPositionY(float y) { changeGeometry(position_.y, y); }

    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { changeGeometry(anchor_, anchor); }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        changeGeometry(scaleX_, scaleX);
        changeGeometry(scaleY_, scaleY);
    }
    void setScaleX(float scale) { changeGeometry(scaleX_, scale); }
    void setScaleY(float scale) { changeGeometry(scaleY_, scale); }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { changeGeometry(rotation_, degrees); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible != visible_) {
            visible_ = visible;
            ++treeVersion_;
        }
    }
    // This node and all its ancestors are visible.
    bool isVisibleInTree() const;

    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    // Own opacity times the ancestors', in [0, 1].
    float displayedOpacity() const;

    Color3B color() const { return color_; }
    void setColor(Color3B color) { color_ = color; }
    Color3B displayedColor() const;

    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    // From this node's content space to its parent's.
    AffineTransform nodeToParentTransform() const;
    // From this node's content space to the design space of the scene root.
    AffineTransform worldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }
    // The axis-aligned box around the content, in the parent's space and in world space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // --- actions ----------------------------------------------------------------------------------
    // Starts `action` on this node (it takes the node's current state as its start) and returns it.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // --- scheduled callbacks (on Scheduler::main(), with this node as target) ---------------------
    void schedule(const std::string& key, float intervalSeconds, std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float delaySeconds, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses or resumes this node's actions and scheduled callbacks (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- touch ------------------------------------------------------------------------------------
    // The listener receives touches while the node is in the running scene and visible in the tree.
    TouchListener* addTouchListener(TouchListener listener);
    void removeTouchListeners();
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }

    // --- drawing ----------------------------------------------------------------------------------
    // Appends this subtree to `list`: invisible nodes are skipped with their subtree; children with a
    // negative local z-order come before the node's own content, the others after.
    void visit(DrawList& list, const AffineTransform& parentWorld, float parentOpacity) const;
    // Clips the subtree to this node's world bounding box (scroll views, panels).
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    // Cleans up a node that has no parent and frees it with the removed ones.
    static void discard(std::unique_ptr<Node> node);
    // Frees the nodes removed since the last call (the stage calls it at the end of every frame).
    static void releaseRemovedNodes();

protected:
    // Draws the node's own content; `world` maps content space to design space.
    virtual void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const;
    virtual void onContentSizeChanged() {}
    // Where `addChild` puts children; scroll views send them to their inner container.
    virtual void attachChild(std::unique_ptr<Node> child);
    void attachDirectChild(std::unique_ptr<Node> child);

private:
    friend class ActionManager;
    struct RunningAction {
        std::unique_ptr<Action> action;
        bool stopped = false; // stopped while the node's actions were stepping; dropped right after
    };

    std::unique_ptr<Node> takeChild(Node* child);
    void cleanup();
    void stepActions(float dt);
    void sortChildren() const;
    // Sets one of the values nodeToParentTransform is made of; the transform is worked out again when
    // next asked for.
    template <class T> void changeGeometry(T& value, const T& changed) {
        value = changed;
        toParentOutdated_ = true;
    }

    static inline unsigned long treeVersion_ = 0; // the scene graph lives on the main thread

    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    // The cosine and sine of the rotation they were last worked out for: most nodes never turn, and
    // transforms are asked for many times a frame.
    mutable float turnedFor_ = 0;
    mutable float cosine_ = 1;
    mutable float sine_ = -0.0f; // sin(-0), what the formula gives for no rotation
    // nodeToParentTransform as last worked out: most nodes stay put while it is asked for many times.
    mutable AffineTransform toParent_;
    mutable bool toParentOutdated_ = true;
    bool visible_ = true;
    bool clipping_ = false;
    bool paused_ = false;
    bool usesScheduler_ = false;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int localZOrder_ = 0;
    unsigned arrival_ = 0; // breaks z-order ties: the later child is in front

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool childrenNeedSorting_ = false;
    unsigned nextArrival_ = 0;

    std::vector<RunningAction> actions_;
    bool steppingActions_ = false;
    int actionSlot_ = -1; // index in ActionManager's list while the node has actions

    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
};

} // namespace engine
