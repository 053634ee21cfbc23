/*
 * Turns key, button and stick input into focus moves and presses. Each step works out the active
 * scope and its controls afresh, so nothing has to be kept up to date as the scene changes. The
 * focus itself is not stored: it is whichever widget the ring currently hangs under, and it lapses
 * when that widget can no longer be pressed or leaves the running scene. Between calls only the
 * scope list, the ring pointer and the last stick readings persist.
 */
#include "engine/ui/FocusNavigator.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A stick this far out steps the focus once; it must come back inside before it steps again.
constexpr int stickStepAt = stickFullDeflection / 2;
constexpr int ringZOrder = 1000000;

// A detached node yields the top of its own tree, so comparing the result with the running scene
// tells whether a node is really on show there.
const Node* rootOf(const Node& node) {
    const Node* root = &node;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root;
}

Vec2 centre(const Widget& control) {
    const Rect box = control.worldBoundingBox();
    return {box.minX() + box.size.width * 0.5f, box.minY() + box.size.height * 0.5f};
}

// Inside every clipping ancestor, but for scroll views: they scroll to what is focused.
bool isReachable(const Widget& control) {
    // Only the middle counts: a control half cut off by a clipping panel is still reachable while
    // its centre is inside.
    const Vec2 middle = centre(control);
    for (const Node* node = control.parent(); node != nullptr; node = node->parent()) {
        if (node->isClippingEnabled() && dynamic_cast<const ScrollView*>(node) == nullptr &&
            !node->worldBoundingBox().contains(middle)) {
            return false;
        }
    }
    return true;
}

// Scrolls the nearest scroll view around `control` so that the control shows whole, ring and all.
void reveal(const Widget& control) {
    ScrollView* view = nullptr;
    for (Node* node = control.parent(); node != nullptr && view == nullptr; node = node->parent()) {
        view = dynamic_cast<ScrollView*>(node);
    }
    if (view == nullptr) {
        return;
    }
    const Rect box = control.worldBoundingBox();
    // Scaling or rotation can swap the two corners, which is why min and max are taken again
    // below.
    const Vec2 low = view->convertToNodeSpace({box.minX(), box.minY()});
    const Vec2 high = view->convertToNodeSpace({box.maxX(), box.maxY()});
    const Size size = view->contentSize();
    const float room = FocusRing::margin + FocusRing::thickness + 4;
    // Gives the move along one axis, 0 when the span already fits. With room 17 (8 + 5 + 4) and
    // length 400, a span from -20 to 60 moves by 37, and one from 340 to 420 by -37. A span too
    // long for both ends is aligned by its low end if that lies outside the room.
    const auto shift = [room](float from, float to, float length) {
        return from < room ? room - from : to > length - room ? length - room - to : 0.0f;
    };
    const Vec2 at = view->innerContainerPosition();
    view->stopAutoScroll();
    view->setInnerContainerPosition(
        {at.x + shift(std::min(low.x, high.x), std::max(low.x, high.x), size.width),
         at.y + shift(std::min(low.y, high.y), std::max(low.y, high.y), size.height)});
}

// A control over the whole screen is a tap-anywhere area (around a dialog, to close it): the back key's.
bool isBackdrop(const Widget& control, const Rect& screen) {
    const Rect box = control.worldBoundingBox();
    return box.contains(screen.origin) && box.contains({screen.maxX(), screen.maxY()});
}

// Walks parents before children. A hidden node drops its whole subtree, while a widget that does
// not qualify still has its children searched.
void collect(Node& node, const Rect& screen, std::vector<Widget*>& out) {
    if (!node.isVisible()) {
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(&node); widget != nullptr && widget->isKeyPressable() &&
                                                     isReachable(*widget) && !isBackdrop(*widget, screen)) {
        out.push_back(widget);
    }
    for (const auto& child : node.children()) {
        collect(*child, screen, out);
    }
}

// How far `to` lies from `from` the way `direction` points; infinity when it lies more aside than that
// way. Off the line counts double, so that the control straight ahead wins over a nearer one aside.
float distanceToward(InputAction direction, Vec2 from, Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float along = direction == InputAction::Right  ? dx
                        : direction == InputAction::Left ? -dx
                        : direction == InputAction::Up   ? dy
                                                         : -dy;
    const float aside = direction == InputAction::Left || direction == InputAction::Right ? dy : dx;
    // The minimum of 1 rules out the starting control itself and those level with it. Going right,
    // an offset of (100, 30) scores 160 and loses to (150, 0) with 150; (100, 120) is out, being
    // more aside than ahead.
    if (along < 1 || std::abs(aside) > along) {
        return std::numeric_limits<float>::infinity();
    }
    return along + 2 * std::abs(aside);
}

} // namespace

FocusNavigator& FocusNavigator::shared() {
    static FocusNavigator navigator;
    return navigator;
}

void FocusNavigator::addScope(Node* root) {
    // Adding a root again moves it to the newest place instead of listing it twice. The list holds
    // plain pointers that activeScope follows, so a root must be removed before it is destroyed.
    removeScope(root);
    scopes_.push_back(root);
}

void FocusNavigator::removeScope(Node* root) {
    scopes_.erase(std::remove(scopes_.begin(), scopes_.end(), root), scopes_.end());
}

Node* FocusNavigator::activeScope() const {
    Scene* running = Stage::shared().runningScene();
    if (running == nullptr) {
        return nullptr;
    }
    // Scopes that are hidden or belong to another scene are passed over but stay listed, so they
    // count again once shown.
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (rootOf(**scope) == running && (*scope)->isVisibleInTree()) {
            return *scope;
        }
    }
    return running;
}

bool FocusNavigator::isInActiveScope(const Node& node) const {
    const Node* scope = activeScope();
    for (const Node* ancestor = &node; ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor == scope) {
            return true;
        }
    }
    return false;
}

std::vector<Widget*> FocusNavigator::controls(Node& scope) {
    std::vector<Widget*> found;
    const Stage& stage = Stage::shared();
    const Rect screen(stage.visibleOrigin().x, stage.visibleOrigin().y, stage.visibleSize().width,
                      stage.visibleSize().height);
    collect(scope, screen, found);
    // Rows from the top: a control whose centre lies within half a height of the row's first joins
    // it; each row left to right.
    std::stable_sort(found.begin(), found.end(),
                     [](const Widget* a, const Widget* b) { return centre(*a).y > centre(*b).y; });
    std::vector<Widget*> ordered;
    for (std::size_t first = 0; first < found.size();) {
        const Widget& head = *found[first];
        // Members are measured against the row's first control, not their neighbour, so a slanting
        // line cannot drift into one row. With a head 80 high centred at y 500, a centre at 465
        // joins and one at 455 starts the next row.
        const float rowReach = head.worldBoundingBox().size.height * 0.5f;
        std::size_t end = first + 1;
        while (end < found.size() && centre(head).y - centre(*found[end]).y <= rowReach) {
            ++end;
        }
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(first),
                         found.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Widget* a, const Widget* b) { return centre(*a).x < centre(*b).x; });
        ordered.insert(ordered.end(), found.begin() + static_cast<std::ptrdiff_t>(first),
                       found.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    return ordered;
}

bool FocusNavigator::handle(InputAction action, int value) {
    // Stick readings go first because their zero matters: it is what lets the stick step again.
    if (action == InputAction::AimX || action == InputAction::AimY) {
        return stickStep(action, value);
    }
    if (value == 0) {
        return false; // a release
    }
    return step(action);
}

bool FocusNavigator::stickStep(InputAction axis, int value) {
    int& last = axis == InputAction::AimX ? stickX_ : stickY_;
    // The sign is ignored, so a stick flung from one side to the other with no reading in between
    // inside the threshold does not step a second time.
    const bool wasOut = std::abs(last) >= stickStepAt;
    last = value;
    if (wasOut || std::abs(value) < stickStepAt) {
        return false;
    }
    if (axis == InputAction::AimX) {
        return step(value > 0 ? InputAction::Right : InputAction::Left);
    }
    return step(value > 0 ? InputAction::Up : InputAction::Down);
}

bool FocusNavigator::step(InputAction action) {
    const bool moves = action == InputAction::Up || action == InputAction::Down ||
                       action == InputAction::Left || action == InputAction::Right ||
                       action == InputAction::Next || action == InputAction::Previous;
    if (!moves && action != InputAction::Confirm) {
        return false;
    }
    Node* scope = activeScope();
    if (scope == nullptr) {
        return false;
    }
    const std::vector<Widget*> all = controls(*scope);
    // Also misses when the focus lies outside the active scope, as after a popup opens; Confirm
    // then shows the new focus without pressing anything.
    const auto current = std::find(all.begin(), all.end(), focused());
    if (current == all.end()) {
        focus(defaultControl(all)); // the first key only shows where the focus is
        return true;
    }
    if (action == InputAction::Confirm) {
        (*current)->pressByKey();
        return true;
    }
    if (action == InputAction::Next || action == InputAction::Previous) {
        const auto count = static_cast<std::ptrdiff_t>(all.size());
        const std::ptrdiff_t at = current - all.begin();
        // Adding count - 1 steps back without a negative remainder: of 5 controls, Previous from 0
        // gives 4 % 5 = 4, and Next from 4 gives 5 % 5 = 0.
        focus(all[static_cast<std::size_t>((at + (action == InputAction::Next ? 1 : count - 1)) % count)]);
        return true;
    }
    Widget* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Widget* control : all) {
        const float distance = distanceToward(action, centre(**current), centre(*control));
        // Infinity is never less than infinity, so controls outside the direction cannot win; on a
        // tie the earlier in reading order stays.
        if (distance < nearestDistance) {
            nearest = control;
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) {
        focus(nearest);
    }
    // The key counts as used even at the edge, where the focus stays put.
    return true;
}

Widget* FocusNavigator::defaultControl(const std::vector<Widget*>& all) const {
    const auto confirm = std::find_if(all.begin(), all.end(),
                                      [](const Widget* control) { return control->name() == "btnConfirm"; });
    if (confirm != all.end()) {
        return *confirm;
    }
    return all.empty() ? nullptr : all.front();
}

void FocusNavigator::focus(Widget* control) {
    if (control == nullptr || control == focused()) {
        return;
    }
    // The old ring goes first, even one whose control no longer counts as focused, so there is at
    // most one.
    clearFocus();
    reveal(*control);
    auto ring = std::make_unique<FocusRing>(*this);
    ring->setContentSize(control->contentSize());
    ring_ = control->addChild(std::move(ring), ringZOrder);
}

// Null does not mean that ring_ is null: the ring may still hang on a control that was disabled or
// whose scene is not running.
Widget* FocusNavigator::focused() const {
    if (ring_ == nullptr) {
        return nullptr;
    }
    auto* control = dynamic_cast<Widget*>(ring_->parent());
    if (control == nullptr || !control->isKeyPressable() ||
        rootOf(*control) != Stage::shared().runningScene()) {
        return nullptr;
    }
    return control;
}

void FocusNavigator::clearFocus() {
    if (ring_ != nullptr) {
        FocusRing* ring = ring_;
        // Cleared before the removal, so that code run by it, the ring's destructor included,
        // already finds no focus.
        ring_ = nullptr;
        if (ring->parent() != nullptr) {
            ring->removeFromParent();
        }
    }
}

} // namespace engine
