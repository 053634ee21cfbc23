/*
 * Follows one touch from its beginning to its end. A new touch collects the visible nodes'
 * listeners in drawing order and offers it to them in reverse; those that accept become claims_,
 * and later phases go to these claims alone. Claims hold listeners weakly, so a listener destroyed
 * during the touch is passed over. touching_ and claims_ are settled before end and cancel
 * handlers run, because handlers may call back in.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location, Node& root) {
    if (phase == TouchPhase::Began) {
        if (touching_) {
            deliver(TouchPhase::Cancelled); // a lost end: the previous touch is over
        }
        touch_ = {location, location, location};
        touching_ = true;
        begin(root);
        return;
    }
    // Moves and ends are ignored if no listener claimed the touch or it was already cancelled.
    if (!touching_) {
        return;
    }
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    deliver(phase);
}

void TouchDispatcher::begin(Node& root) {
    std::vector<Candidate> candidates;
    collect(root, candidates);
    const Node* swallower = nullptr; // the node whose listener claimed and swallowed the touch
    // Front-most first: the reverse of drawing order.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        TouchListener& listener = *it->listener;
        // Once the touch is swallowed, only watching listeners on a strict ancestor of the
        // swallowing node are still offered it. Another listener on the same node is skipped too.
        // A button inside a scroll view can thus swallow the touch while the scroll view still
        // claims it.
        if (swallower != nullptr && !(listener.watchesDescendants && isAncestor(it->node, swallower))) {
            continue;
        }
        // Checked at the moment of the offer, since an earlier onBegan may have disabled or
        // removed this listener. onBegan comes last so that it runs just for eligible listeners.
        if (!listener.enabled || listener.removed || !listener.onBegan || !listener.onBegan(touch_)) {
            continue;
        }
        claims_.push_back({it->node, it->listener});
        // The front-most swallower stays in place; a watching ancestor that also swallows does not
        // replace it.
        if (listener.swallowTouches && swallower == nullptr) {
            swallower = it->node;
        }
    }
    if (claims_.empty()) {
        touching_ = false;
    }
}

void TouchDispatcher::deliver(TouchPhase phase) {
    // Handlers may start or end touches of their own (a button that opens a popup): work on a copy.
    const std::vector<Claim> claims = claims_;
    // Cleared before the handlers run, so a cancelAll() from inside one finds no touch and does
    // not deliver a second cancellation.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        claims_.clear();
        touching_ = false;
    }
    for (const Claim& claim : claims) {
        const std::shared_ptr<TouchListener> listener = claim.listener.lock();
        if (!listener || listener->removed) {
            continue;
        }
        const auto& handler = phase == TouchPhase::Moved   ? listener->onMoved
                              : phase == TouchPhase::Ended ? listener->onEnded
                                                           : listener->onCancelled;
        if (handler) {
            handler(touch_);
        }
    }
}

void TouchDispatcher::cancelDescendantClaims(const Node& ancestor) {
    std::vector<Claim> cancelled;
    // Claims are taken out before any handler runs, so handlers cannot disturb this loop. The
    // ancestor's own claim stays, and touching_ stays true so that it keeps receiving moves.
    for (auto it = claims_.begin(); it != claims_.end();) {
        if (isAncestor(&ancestor, it->node)) {
            cancelled.push_back(*it);
            it = claims_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Claim& claim : cancelled) {
        const std::shared_ptr<TouchListener> listener = claim.listener.lock();
        if (listener && !listener->removed && listener->onCancelled) {
            listener->onCancelled(touch_);
        }
    }
}

void TouchDispatcher::cancelAll() {
    if (touching_) {
        deliver(TouchPhase::Cancelled);
    }
}

void TouchDispatcher::collect(Node& node, std::vector<Candidate>& out) {
    if (!node.isVisible()) {
        return;
    }
    // Drawing order: children behind the node, the node, children in front.
    const auto& children = node.children();
    auto child = children.begin();
    // Relies on children() being sorted by z order, since the loop stops at the first child that
    // is not negative. With children at -1 and 0, the order is child -1, the node, child 0, and
    // the touch is offered from the last backwards.
    for (; child != children.end() && (*child)->localZOrder() < 0; ++child) {
        collect(**child, out);
    }
    for (const auto& listener : node.touchListeners()) {
        if (!listener->removed) {
            out.push_back({&node, listener});
        }
    }
    for (; child != children.end(); ++child) {
        collect(**child, out);
    }
}

// The walk begins at the parent, so a node is not its own ancestor.
bool TouchDispatcher::isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node->parent(); n != nullptr; n = n->parent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace engine
