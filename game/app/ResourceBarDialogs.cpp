/*
 * Puts a resource bar on a battle scene and passes the battle's requests on to it. The bar exists
 * only after attachResources, which leaves it hidden; before that the other calls do nothing.
 */
#include "game/app/ResourceBarDialogs.h"

#include "game/battle/scene/GameScene.h"
#include "game/screens/ResourcesUI.h"

// Defined here, where ResourcesUI is a complete type, because the unique_ptr member needs that to
// delete it.
ResourceBarDialogs::ResourceBarDialogs() = default;
ResourceBarDialogs::~ResourceBarDialogs() = default;

void ResourceBarDialogs::showEnergyOffer(engine::Node&) {
    if (resources_) {
        resources_->showPopupEnergy();
    }
}

void ResourceBarDialogs::attachResources(engine::Node& scene) {
    resources_ = std::make_unique<ResourcesUI>(&scene);
    resources_->hideResource();
}

void ResourceBarDialogs::showResources(bool shown) {
    if (!resources_) {
        return;
    }
    shown ? resources_->showResource() : resources_->hideResource();
}

// Only the bar's events are cleared; the object itself stays until it is replaced or this one is
// destroyed.
void ResourceBarDialogs::detachResources() {
    if (resources_) {
        resources_->clearEvents();
    }
}
