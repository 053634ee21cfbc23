/*
 * Plays rounds back to back, carrying the time left over from a finished round into the next one.
 */
#include "engine/scene/RepeatForever.h"

#include "engine/scene/ActionTiming.h"

#include <algorithm>

namespace engine {

RepeatForever::RepeatForever(IntervalActionPtr action) : action_(std::move(action)) {}

void RepeatForever::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    action_->start(target);
}

void RepeatForever::step(float dt) {
    const double round = action_->duration();
    // A round without length takes nothing off elapsed_, so the loop below could not advance and
    // the final division would be by zero.
    if (round <= 0) {
        action_->update(1);
        action_->start(*target_);
        return;
    }
    elapsed_ += dt;
    while (reachedEnd(elapsed_, round)) {
        action_->update(1);
        // Keeps elapsed_ from going negative if reachedEnd accepts a time slightly short of the
        // round.
        elapsed_ = std::max(0.0, elapsed_ - round);
        action_->start(*target_);
    }
    action_->update(static_cast<float>(elapsed_ / round));
}

} // namespace engine
