/*
 * Forwards start and progress to the wrapped action, bending progress with the curve on the way.
 */
#include "engine/scene/EaseAction.h"

namespace engine {

// The base reads the duration before the move, which empties `action`.
EaseAction::EaseAction(Ease ease, IntervalActionPtr action)
    : IntervalAction(action->duration()), ease_(ease), action_(std::move(action)) {}

void EaseAction::start(Node& target) {
    IntervalAction::start(target);
    action_->start(target);
}

void EaseAction::update(float progress) {
    action_->update(applyEase(ease_, progress));
}

} // namespace engine
