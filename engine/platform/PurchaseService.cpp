/*
 * Hands out the installed purchase service; the first use without one builds a SandboxStore,
 * reading the configured answer for "store" at that moment.
 */
#include "engine/platform/PurchaseService.h"

#include "engine/platform/InstalledService.h"
#include "engine/platform/SandboxStore.h"

namespace engine {

PurchaseService& PurchaseService::shared() {
    return InstalledService<PurchaseService>::get(
        [] { return std::make_unique<SandboxStore>(configuredSandboxAnswer("store")); });
}

void PurchaseService::install(std::unique_ptr<PurchaseService> service) {
    InstalledService<PurchaseService>::set(std::move(service));
}

} // namespace engine
