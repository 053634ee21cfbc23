#pragma once

#include "game/battle/scene/PopupBattleDialogs.h"

#include <memory>

class ResourcesUI;

// The battle's dialogs with the screens' resource bar on the battle layout: the gold and money the
// paid offers cost, and the energy offer of a restart with no energy left.
class ResourceBarDialogs : public PopupBattleDialogs {
public:
    ResourceBarDialogs();
    ~ResourceBarDialogs() override;

    void showEnergyOffer(engine::Node& scene) override;
    void attachResources(engine::Node& scene) override;
    void showResources(bool shown) override;
    void detachResources() override;

private:
    std::unique_ptr<ResourcesUI> resources_;
};
