/*
 * Declares factories that return a new action by owning pointer, so a whole animation can be
 * nested in one expression. The combining functions consume the pointers they are given. sequence
 * and spawn exist in a vector form, for lists built at run time, and a variadic form that gathers
 * its arguments into a vector and calls the first.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Builders of the timed actions, durations in seconds:
//   node->runAction(actions::sequence(actions::delay(2), actions::fadeTo(1, 100)))->setTag(7);
namespace actions {

IntervalActionPtr moveTo(float seconds, Vec2 position);
IntervalActionPtr moveBy(float seconds, Vec2 offset);
// Control points and end in the parent's space.
IntervalActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
IntervalActionPtr scaleTo(float seconds, float scale);
IntervalActionPtr scaleTo(float seconds, float scaleX, float scaleY);
IntervalActionPtr scaleBy(float seconds, float scale);
IntervalActionPtr scaleBy(float seconds, float scaleX, float scaleY);
IntervalActionPtr rotateTo(float seconds, float degrees);
IntervalActionPtr rotateBy(float seconds, float degrees);
// Opacity runs from 0, fully transparent, to 255, fully opaque.
IntervalActionPtr fadeTo(float seconds, std::uint8_t opacity);
IntervalActionPtr fadeIn(float seconds);
IntervalActionPtr fadeOut(float seconds);
IntervalActionPtr delay(float seconds);

// An empty callback is accepted and does nothing.
IntervalActionPtr callFunc(std::function<void()> callback);
IntervalActionPtr show();
IntervalActionPtr hide();
// Removes the target from its parent, with cleanup.
IntervalActionPtr removeSelf();

IntervalActionPtr sequence(std::vector<IntervalActionPtr> steps);
IntervalActionPtr spawn(std::vector<IntervalActionPtr> parts);
// Each pointer is moved into the vector one by one, because an initialiser list would have to copy
// them and a unique_ptr cannot be copied. The comma fold keeps the order in which the steps were
// written.
template <class... Actions> IntervalActionPtr sequence(IntervalActionPtr first, Actions... rest) {
    std::vector<IntervalActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    // A vector does not convert to IntervalActionPtr, so this picks the vector overload and does
    // not recurse.
    return sequence(std::move(steps));
}
template <class... Actions> IntervalActionPtr spawn(IntervalActionPtr first, Actions... rest) {
    std::vector<IntervalActionPtr> parts;
    parts.push_back(std::move(first));
    (parts.push_back(std::move(rest)), ...);
    return spawn(std::move(parts));
}
IntervalActionPtr repeat(IntervalActionPtr action, int times);
ActionPtr repeatForever(IntervalActionPtr action);
IntervalActionPtr eased(Ease ease, IntervalActionPtr action);

} // namespace actions
} // namespace engine
