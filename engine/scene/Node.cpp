/*
 * Keeps the scene tree and does its expensive work late: adding a child or changing its z-order
 * only marks the order as outdated, and moving a node only marks its transform, until a reader
 * such as visit() or a search asks for them. Removal runs in two stages. The node is unlinked and
 * cleaned up at once, then parked in a list shared by all nodes until releaseRemovedNodes() frees
 * it. Actions follow the same idea: while they are being stepped, stopping one only marks it, and
 * stepActions() drops it after its loop.
 */
#include "engine/scene/Node.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Owns the nodes that are out of the tree but not yet freed, so that code still running on one of
// them keeps a valid `this`.
std::vector<std::unique_ptr<Node>>& removedNodes() {
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to nearest instead of down: 100 * 50 = 5000 gives 5127 / 255 = 20, where
    // plain division would give 19. A factor of 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // Needed for nodes that never went through discard(), such as a detached one its holder drops.
    // After a discard it finds little left to do, so running twice does no harm.
    cleanup();
    // Children go first, while their parent is still whole.
    children_.clear();
}

// --- tree -------------------------------------------------------------------------------------------

void Node::attachChild(std::unique_ptr<Node> child) {
    attachDirectChild(std::move(child));
}

void Node::attachDirectChild(std::unique_ptr<Node> child) {
    if (!child) {
        return;
    }
    child->parent_ = this;
    // A fresh number on every attach puts a child that was detached and added again in front of
    // its equals, not back in its old place.
    child->arrival_ = nextArrival_++;
    children_.push_back(std::move(child));
    childrenNeedSorting_ = true;
    ++treeVersion_;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> taken = std::move(*it);
    // Erasing keeps the remaining children in order, so no new sort is needed. The node's actions,
    // callbacks and listeners are left running here; only discard() stops them.
    children_.erase(it);
    taken->parent_ = nullptr;
    ++treeVersion_;
    return taken;
}

void Node::removeChild(Node* child) {
    discard(takeChild(child));
}

void Node::discard(std::unique_ptr<Node> node) {
    if (node) {
        node->cleanup();
        removedNodes().push_back(std::move(node));
    }
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        // Control returns into a node that has left the tree, which works because discard() parks
        // it instead of deleting it.
        parent_->removeChild(this);
    }
}

void Node::removeAllChildren() {
    // The list is emptied before any child is cleaned up, so code reached from the cleanup sees a
    // parent without children and can't disturb this loop.
    std::vector<std::unique_ptr<Node>> taken = std::move(children_);
    children_.clear();
    ++treeVersion_;
    for (auto& child : taken) {
        child->parent_ = nullptr;
        discard(std::move(child));
    }
}

std::unique_ptr<Node> Node::detachFromParent() {
    return parent_ != nullptr ? parent_->takeChild(this) : nullptr;
}

void Node::releaseRemovedNodes() {
    // Destructors of released nodes may remove more nodes; keep going until none is left.
    while (!removedNodes().empty()) {
        // The batch is moved out first, so nodes discarded by a destructor land in the shared
        // list, not in the vector being destroyed, and are picked up by the next round.
        std::vector<std::unique_ptr<Node>> batch = std::move(removedNodes());
        removedNodes().clear();
        batch.clear();
    }
}

void Node::sortChildren() const {
    if (!childrenNeedSorting_) {
        return;
    }
    std::sort(children_.begin(), children_.end(),
              [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                  // std::sort isn't stable, so arrival numbers have to settle equal z-orders;
                  // without them, siblings could swap places from one sort to the next.
                  return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                            : a->arrival_ < b->arrival_;
              });
    childrenNeedSorting_ = false;
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

Node* Node::childByName(const std::string& name) const {
    for (const auto& child : children()) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    // Screens look controls up many times a frame; the queue's storage is kept between lookups.
    thread_local std::vector<const Node*> queue;
    // Resets the queue but keeps its capacity. Pointers left over from an earlier search, perhaps
    // to freed nodes, are discarded here without being followed.
    queue.assign(1, this);
    // Goes by index because push_back may reallocate the queue while its nodes are being visited.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node* node = queue[next];
        if (Node* found = node->childByName(name)) {
            return found;
        }
        for (const auto& child : node->children()) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) {
        return;
    }
    // The arrival number stays as it was, so among its new equals the node is placed by when it
    // was added, not by when its z-order changed.
    localZOrder_ = z;
    ++treeVersion_;
    if (parent_ != nullptr) {
        parent_->childrenNeedSorting_ = true;
    }
}

// --- geometry ---------------------------------------------------------------------------------------

void Node::setContentSize(Size size) {
    if (size == contentSize_) {
        return;
    }
    // The new size is stored before the hook runs, so an override of onContentSizeChanged()
    // already reads it. Setting the same size again doesn't call the hook.
    changeGeometry(contentSize_, size);
    onContentSizeChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

float Node::displayedOpacity() const {
    float opacity = 1;
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        opacity *= node->opacity_ / 255.0f;
    }
    return opacity;
}

Color3B Node::displayedColor() const {
    Color3B color = color_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        // Rounds at each level on the way up; a white ancestor changes nothing.
        color = {multiply(color.r, node->color_.r), multiply(color.g, node->color_.g),
                 multiply(color.b, node->color_.b)};
    }
    return color;
}

AffineTransform Node::nodeToParentTransform() const {
    if (!toParentOutdated_) {
        return toParent_;
    }
    toParentOutdated_ = false;
    // translate(position) · rotate · scale · translate(−anchor in points); clockwise rotation with y up.
    if (rotation_ != turnedFor_ || std::signbit(rotation_) != std::signbit(turnedFor_)) {
        // Negated because a positive angle turns counter-clockwise with y up. At 90 degrees the
        // sine is -1, and the point (1, 0) goes to (0, -1), a clockwise turn.
        const float radians = -rotation_ * degreesToRadians;
        cosine_ = std::cos(radians);
        sine_ = std::sin(radians);
        turnedFor_ = rotation_;
    }
    const float cosine = cosine_;
    const float sine = sine_;
    const float a = cosine * scaleX_;
    const float b = sine * scaleX_;
    const float c = -sine * scaleY_;
    const float d = cosine * scaleY_;
    const float anchorX = anchor_.x * contentSize_.width;
    const float anchorY = anchor_.y * contentSize_.height;
    // The offset makes the anchor land exactly on the position. A 100 x 40 node anchored at (0.5,
    // 0.5) and placed at (200, 100), unturned and unscaled, gets its bottom-left corner at (150,
    // 80).
    toParent_ = {
        a, b, c, d, position_.x - (a * anchorX + c * anchorY), position_.y - (b * anchorX + d * anchorY)};
    return toParent_;
}

AffineTransform Node::worldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        // Each ancestor goes on the left, so it applies after the transforms below it.
        transform = node->nodeToParentTransform() * transform;
    }
    return transform;
}

namespace {

Rect boundsOf(const AffineTransform& transform, Size size) {
    // All four corners are needed, since rotation or mirroring can make any of them the extreme
    // one. A 100 x 50 box turned by 90 degrees yields bounds 50 wide and 100 high.
    const Vec2 corners[] = {transform.apply({0, 0}), transform.apply({size.width, 0}),
                            transform.apply({0, size.height}), transform.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

Rect Node::boundingBox() const {
    return boundsOf(nodeToParentTransform(), contentSize_);
}

Rect Node::worldBoundingBox() const {
    return boundsOf(worldTransform(), contentSize_);
}

// --- actions ----------------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) {
        return nullptr;
    }
    Action* raw = action.get();
    raw->start(*this);
    // A negative slot means the node isn't registered with the manager yet; a node that already
    // has actions must not be added twice.
    if (actionSlot_ < 0) {
        ActionManager::main().add(*this);
    }
    actions_.push_back({std::move(action), false});
    return raw;
}

void Node::stepActions(float dt) {
    steppingActions_ = true;
    // Actions started by a callback during this loop land past `count` and take their first step next
    // frame. Entries are reached by index: a callback may grow the vector.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An earlier action in this same loop may have stopped this one.
        if (!actions_[i].stopped) {
            actions_[i].action->step(dt);
            if (actions_[i].action->isDone()) {
                actions_[i].stopped = true;
            }
        }
    }
    steppingActions_ = false;
    actions_.erase(
        std::remove_if(actions_.begin(), actions_.end(), [](const RunningAction& r) { return r.stopped; }),
        actions_.end());
    // Checked only after the erase, so an action started during the loop keeps the node
    // registered.
    if (actions_.empty() && actionSlot_ >= 0) {
        ActionManager::main().remove(*this);
    }
}

void Node::stopAction(Action* action) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [action](const RunningAction& r) {
        return r.action.get() == action && !r.stopped;
    });
    if (it == actions_.end()) {
        return;
    }
    if (steppingActions_) {
        it->stopped = true; // the loop in stepActions drops it; it may be the action now running
        return;
    }
    actions_.erase(it);
    if (actions_.empty() && actionSlot_ >= 0) {
        ActionManager::main().remove(*this);
    }
}

void Node::stopAllActions() {
    if (steppingActions_) {
        // Also marks actions started during the current loop, beyond its count; they are dropped
        // without taking a step.
        for (auto& running : actions_) {
            running.stopped = true;
        }
        return;
    }
    actions_.clear();
    if (actionSlot_ >= 0) {
        ActionManager::main().remove(*this);
    }
}

void Node::stopActionByTag(int tag) {
    // Stops one action per call, the earliest started among those sharing the tag.
    if (Action* action = actionByTag(tag)) {
        stopAction(action);
    }
}

Action* Node::actionByTag(int tag) const {
    for (const auto& running : actions_) {
        if (!running.stopped && running.action->tag() == tag) {
            return running.action.get();
        }
    }
    return nullptr;
}

std::size_t Node::runningActionCount() const {
    return static_cast<std::size_t>(
        std::count_if(actions_.begin(), actions_.end(), [](const RunningAction& r) { return !r.stopped; }));
}

// --- scheduler --------------------------------------------------------------------------------------

void Node::schedule(const std::string& key, float intervalSeconds, std::function<void(float)> callback) {
    // Tells cleanup() that the scheduler may hold callbacks for this node. It stays set after
    // unschedule(), which costs at most a needless call.
    usesScheduler_ = true;
    Scheduler::main().schedule(key, this, intervalSeconds, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delaySeconds, std::function<void(float)> callback) {
    usesScheduler_ = true;
    Scheduler::main().scheduleOnce(key, this, delaySeconds, std::move(callback));
}

void Node::unschedule(const std::string& key) {
    Scheduler::main().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::main().isScheduled(key, this);
}

void Node::scheduleUpdate() {
    usesScheduler_ = true;
    // The callback captures `this`, so it has to be unscheduled before the node is freed;
    // cleanup() sees to that.
    Scheduler::main().scheduleUpdate(this, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Scheduler::main().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pause() {
    paused_ = true;
    // Set even if nothing was scheduled, because the scheduler now remembers this address as
    // paused and cleanup() has to undo that.
    usesScheduler_ = true;
    Scheduler::main().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    Scheduler::main().resumeTarget(this);
}

// --- touch ------------------------------------------------------------------------------------------

TouchListener* Node::addTouchListener(TouchListener listener) {
    // Held by shared_ptr so that the returned pointer stays valid when later listeners make the
    // vector grow.
    touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
    return touchListeners_.back().get();
}

void Node::removeTouchListeners() {
    // The objects live on until the node is freed: one of them may be running right now.
    for (auto& listener : touchListeners_) {
        listener->removed = true;
    }
}

// --- cleanup and drawing ----------------------------------------------------------------------------

void Node::cleanup() {
    stopAllActions();
    if (usesScheduler_) {
        Scheduler::main().unscheduleAll(this);
        Scheduler::main().resumeTarget(this); // the address may be reused by a new node
        usesScheduler_ = false;
    }
    removeTouchListeners();
    // Children stay attached and are only silenced, so the subtree is freed together with its
    // root.
    for (auto& child : children_) {
        child->cleanup();
    }
}

void Node::visit(DrawList& list, const AffineTransform& parentWorld, float parentOpacity) const {
    if (!visible_) {
        return;
    }
    const AffineTransform world = parentWorld * nodeToParentTransform();
    const float opacity = parentOpacity * (opacity_ / 255.0f);
    if (clipping_) {
        // The clip covers the children behind the node as well as its own content, and must be
        // popped on the way out to keep the list balanced. A rotated node clips to the upright box
        // around it.
        list.pushClip(boundsOf(world, contentSize_));
    }
    const auto& ordered = children();
    auto child = ordered.begin();
    // The children are sorted, so the negative z-orders form the front of the list, and the second
    // loop carries on from where this one stops.
    for (; child != ordered.end() && (*child)->localZOrder_ < 0; ++child) {
        (*child)->visit(list, world, opacity);
    }
    draw(list, world, opacity);
    for (; child != ordered.end(); ++child) {
        (*child)->visit(list, world, opacity);
    }
    if (clipping_) {
        list.popClip();
    }
}

// Draws nothing, so a plain Node can serve as an invisible group for its children.
void Node::draw(DrawList&, const AffineTransform&, float) const {}

} // namespace engine
