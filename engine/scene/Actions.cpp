/*
 * Wraps the action classes in factory functions that return owning pointers, so callers need not
 * include those classes. Straight moves, scaling, rotation and opacity share one helper, which
 * takes the value as a Vec2 with a property and a To or By mode. Callbacks, visibility and removal
 * are small lambdas run by InstantAction. The combining functions take over the actions passed to
 * them, so one action object cannot be part of two combinations.
 */
#include "engine/scene/Actions.h"

#include "engine/scene/BezierTo.h"
#include "engine/scene/Delay.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantAction.h"
#include "engine/scene/Node.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/Tween.h"

namespace engine::actions {
namespace {

IntervalActionPtr tween(float seconds, Tween::Property property, Tween::Mode mode, Vec2 value) {
    return std::make_unique<Tween>(seconds, property, mode, value);
}

} // namespace

IntervalActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, Tween::Property::Position, Tween::Mode::To, position);
}
IntervalActionPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, Tween::Property::Position, Tween::Mode::By, offset);
}
IntervalActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<BezierTo>(seconds, control1, control2, end);
}
IntervalActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
IntervalActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, Tween::Property::Scale, Tween::Mode::To, {scaleX, scaleY});
}
IntervalActionPtr scaleBy(float seconds, float scale) {
    return scaleBy(seconds, scale, scale);
}
IntervalActionPtr scaleBy(float seconds, float scaleX, float scaleY) {
    return tween(seconds, Tween::Property::Scale, Tween::Mode::By, {scaleX, scaleY});
}
IntervalActionPtr rotateTo(float seconds, float degrees) {
    // A property with a single number travels in x, with y set to 0.
    return tween(seconds, Tween::Property::Rotation, Tween::Mode::To, {degrees, 0});
}
IntervalActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, Tween::Property::Rotation, Tween::Mode::By, {degrees, 0});
}
IntervalActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    // The opacity keeps its 0 to 255 range as a float: 128 is passed as 128.0, not as 0.5.
    return tween(seconds, Tween::Property::Opacity, Tween::Mode::To, {static_cast<float>(opacity), 0});
}
IntervalActionPtr fadeIn(float seconds) {
    // Nothing here sets the node to 0 first, so a caller who wants a fade from nothing must do
    // that before running it.
    return fadeTo(seconds, 255);
}
IntervalActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}
IntervalActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

IntervalActionPtr callFunc(std::function<void()> callback) {
    // The lambda owns the callback, so whatever the callback captures by reference must outlive
    // the action. The check matters because calling an empty std::function throws.
    return std::make_unique<InstantAction>([callback = std::move(callback)](Node&) {
        if (callback) {
            callback();
        }
    });
}
IntervalActionPtr show() {
    // The node arrives as an argument when the action runs, so building the action needs no
    // target.
    return std::make_unique<InstantAction>([](Node& node) { node.setVisible(true); });
}
IntervalActionPtr hide() {
    return std::make_unique<InstantAction>([](Node& node) { node.setVisible(false); });
}
IntervalActionPtr removeSelf() {
    return std::make_unique<InstantAction>([](Node& node) { node.removeFromParent(); });
}

IntervalActionPtr sequence(std::vector<IntervalActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}
IntervalActionPtr spawn(std::vector<IntervalActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}
IntervalActionPtr repeat(IntervalActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}
// The result is an ActionPtr, which does not convert to IntervalActionPtr. The compiler therefore
// rejects an endless action inside sequence(), spawn(), repeat() or eased(), so it has to be run
// on its own.
ActionPtr repeatForever(IntervalActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}
IntervalActionPtr eased(Ease ease, IntervalActionPtr action) {
    return std::make_unique<EaseAction>(ease, std::move(action));
}

} // namespace engine::actions
