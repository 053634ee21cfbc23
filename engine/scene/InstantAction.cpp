/*
 * Runs a stored effect once per start: done_ blocks repeats until start() clears it for the next
 * round.
 */
#include "engine/scene/InstantAction.h"

namespace engine {

InstantAction::InstantAction(std::function<void(Node&)> effect)
    : IntervalAction(0), effect_(std::move(effect)) {}

void InstantAction::start(Node& target) {
    IntervalAction::start(target);
    done_ = false;
}

void InstantAction::update(float progress) {
    if (done_ || progress < 1) {
        return;
    }
    // Set first, so an effect that steps this action again cannot run twice.
    done_ = true;
    if (effect_) {
        effect_(*target_);
    }
}

} // namespace engine
