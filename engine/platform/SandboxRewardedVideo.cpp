/*
 * Simulates a rewarded-video service whose outcome is fixed by the answer given at construction.
 * init() stores the listener and queues the "video ready" report; show() then reports the start
 * and reaches finish() either through the main-thread queue or when the overlay's video ends. The
 * playing_ flag spans that time, so a second show() is ignored until finish() clears it.
 */
#include "engine/platform/SandboxRewardedVideo.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/SandboxOverlay.h"

namespace engine {

SandboxRewardedVideo::SandboxRewardedVideo(SandboxAnswer answer) : answer_(answer) {}

void SandboxRewardedVideo::init(RewardedVideoListener* listener) {
    listener_ = listener;
    if (answer_ == SandboxAnswer::Fail) {
        return; // no video ever becomes ready
    }
    // Queued so that the listener is not called from inside init(); listener_ is read when the
    // task runs, so a null or replaced listener is respected.
    MainThreadQueue::shared().post([this] {
        if (listener_) {
            listener_->onAdColonyChange({"video"}, true);
        }
    });
}

void SandboxRewardedVideo::show(const std::string& zone) {
    if (!listener_ || playing_ || answer_ == SandboxAnswer::Refuse || answer_ == SandboxAnswer::Fail) {
        return;
    }
    SandboxOverlay* overlay = SandboxOverlay::current();
    if (answer_ == SandboxAnswer::Ask && !overlay) {
        return; // nobody to watch it
    }
    // Set before anything is reported, since the overlay may call back before playVideo() returns;
    // started still comes before the reward.
    playing_ = true;
    listener_->onAdColonyStarted({zone});
    if (answer_ == SandboxAnswer::Approve) {
        MainThreadQueue::shared().post([this, zone] { finish(zone); });
    } else {
        // For Ask, the check above has already ruled out a null overlay.
        overlay->playVideo(videoSeconds, [this, zone] { finish(zone); });
    }
}

void SandboxRewardedVideo::finish(const std::string& zone) {
    // Cleared before the listener is called, so a show() made from one of its callbacks is
    // accepted.
    playing_ = false;
    listener_->onAdColonyReward({zone}, "energy", 1, true);
    listener_->onAdColonyFinished({zone});
}

} // namespace engine
