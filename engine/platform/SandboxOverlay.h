#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// What the desktop stand-ins of the outside services show the player: a full-screen "video" with a
// countdown, and a purchase confirmation. The running application installs the real overlay; without
// one the stand-ins cannot ask and treat an "ask" as a refusal.
class SandboxOverlay {
public:
    virtual ~SandboxOverlay() = default;

    // Plays the stand-in video for `seconds`, then calls `onEnded`.
    virtual void playVideo(float seconds, std::function<void()> onEnded) = 0;
    // Asks whether to buy `product`; `onAnswer(true)` when the player confirms.
    virtual void confirmPurchase(const std::string& product, std::function<void(bool)> onAnswer) = 0;

    static SandboxOverlay* current();
    static void install(std::shared_ptr<SandboxOverlay> overlay);
};

} // namespace engine
