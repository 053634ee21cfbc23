/*
 * Passes each action event to the listener registered for the focus's active scope, and on to the
 * focus navigator when there is no listener or it declines.
 */
#include "engine/ui/InputRouter.h"

#include "engine/scene/OwnedListeners.h"
#include "engine/scene/Stage.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {
namespace {

OwnedListeners<InputRouter::Listener>& listeners() {
    static OwnedListeners<InputRouter::Listener> all;
    return all;
}

} // namespace

void InputRouter::addListener(const void* owner, Listener listener) {
    listeners().add(owner, std::move(listener));
}

void InputRouter::removeListener(const void* owner) {
    listeners().remove(owner);
}

void InputRouter::deliver(const InputEvent& input) {
    if (input.kind != InputEvent::Kind::Action || Stage::shared().isInTransition()) {
        return;
    }
    const auto action = static_cast<InputAction>(input.code);
    FocusNavigator& focus = FocusNavigator::shared();
    // The listener is held by value during its call, and tested first because calling an empty
    // std::function throws.
    if (const Listener listener = listeners().of(focus.activeScope());
        listener && listener(action, input.value)) {
        return;
    }
    focus.handle(action, input.value);
}

} // namespace engine
