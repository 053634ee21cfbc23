/*
 * Hands out the installed video service. Installing an empty pointer drops it, and the next
 * shared() call builds a SandboxRewardedVideo with the answer for "video".
 */
#include "engine/platform/RewardedVideoService.h"

#include "engine/platform/InstalledService.h"
#include "engine/platform/SandboxRewardedVideo.h"

namespace engine {

RewardedVideoService& RewardedVideoService::shared() {
    return InstalledService<RewardedVideoService>::get(
        [] { return std::make_unique<SandboxRewardedVideo>(configuredSandboxAnswer("video")); });
}

void RewardedVideoService::install(std::unique_ptr<RewardedVideoService> service) {
    InstalledService<RewardedVideoService>::set(std::move(service));
}

} // namespace engine
