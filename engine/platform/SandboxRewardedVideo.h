#pragma once

#include "engine/platform/RewardedVideoService.h"
#include "engine/platform/SandboxAnswer.h"

namespace engine {

// The desktop stand-in for rewarded videos. After start-up it reports the zone "video" available
// (unless told to fail); a show plays the overlay's countdown video and reports started and finished.
// Approve skips the overlay; refuse shows nothing and reports nothing.
class SandboxRewardedVideo : public RewardedVideoService {
public:
    static constexpr float videoSeconds = 3.0f;

    explicit SandboxRewardedVideo(SandboxAnswer answer);

    void init(RewardedVideoListener* listener) override;
    void show(const std::string& zone) override;

private:
    void finish(const std::string& zone);

    SandboxAnswer answer_;
    RewardedVideoListener* listener_ = nullptr;
    bool playing_ = false;
};

} // namespace engine
