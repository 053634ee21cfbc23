#pragma once

#include "engine/platform/SandboxOverlay.h"

namespace engine {

// The sandbox overlay drawn with scene nodes in front of the running scene: a full-screen stand-in
// video counting down its seconds, and a purchase confirmation naming the product with Confirm and
// Cancel buttons. Both take every touch while they are up. Each request is answered exactly once: when
// the scene goes away first, the video counts as ended and the purchase as cancelled (on the next
// frame). With no running scene the video ends and the purchase is cancelled at once.
class SceneSandboxOverlay : public SandboxOverlay {
public:
    // Control names, for tests and scripted runs.
    static constexpr const char* videoName = "sandboxVideo";
    static constexpr const char* countdownName = "labelSandboxCountdown";
    static constexpr const char* purchaseName = "sandboxPurchase";
    static constexpr const char* productNameLabel = "labelSandboxProduct";
    static constexpr const char* confirmName = "btnSandboxConfirm";
    static constexpr const char* cancelName = "btnSandboxCancel";

    void playVideo(float seconds, std::function<void()> onEnded) override;
    void confirmPurchase(const std::string& product, std::function<void(bool)> onAnswer) override;
};

} // namespace engine
