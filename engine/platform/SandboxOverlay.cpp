/*
 * Keeps the one overlay that the sandbox services share: install() replaces it, and current()
 * lends a raw pointer that is null until something is installed.
 */
#include "engine/platform/SandboxOverlay.h"

namespace engine {
namespace {

std::shared_ptr<SandboxOverlay>& installed() {
    static std::shared_ptr<SandboxOverlay> overlay;
    return overlay;
}

} // namespace

SandboxOverlay* SandboxOverlay::current() {
    return installed().get();
}

// Installing a null pointer takes the overlay away; pointers from current() share no ownership, so
// fetch them anew for each use.
void SandboxOverlay::install(std::shared_ptr<SandboxOverlay> overlay) {
    installed() = std::move(overlay);
}

} // namespace engine
