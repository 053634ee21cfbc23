/*
 * Gives the game one shared social service: shared() passes InstalledService a factory for the
 * sandbox network, and install() hands a chosen service to the same holder.
 */
#include "engine/platform/SocialService.h"

#include "engine/platform/InstalledService.h"

namespace engine {

SocialService& SocialService::shared() {
    return InstalledService<SocialService>::get([] { return std::make_unique<SandboxSocialNetwork>(); });
}

void SocialService::install(std::unique_ptr<SocialService> service) {
    InstalledService<SocialService>::set(std::move(service));
}

} // namespace engine
