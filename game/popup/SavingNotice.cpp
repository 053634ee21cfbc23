/*
 * Polls the settings store from a scheduler callback and turns changes in its state into a
 * short-lived strip of text. The callback adds up frame time until a check is due, check()
 * compares the store with the two flags kept from earlier checks, and show() builds the strip on
 * the running scene. The scene owns the strip, which removes itself, so no pointer to it is kept
 * here.
 */
#include "game/popup/SavingNotice.h"

#include "engine/base/Scheduler.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/popup/ControlWiring.h"

#include <cstdint>
#include <memory>

namespace {

// In front of every popup.
constexpr int noticeZOrder = 90000;
constexpr float noticeFontSize = 34;
constexpr float noticeHeight = 64;
constexpr std::uint8_t stripOpacity = 230;

} // namespace

SavingNotice::SavingNotice() {
    engine::Scheduler::main().scheduleUpdate(this, 0, [this](float dt) {
        sinceCheck_ += dt;
        if (sinceCheck_ >= checkSeconds) {
            // Starting again from zero drops the excess: one long frame of 3.2 seconds leads to
            // one check, not three.
            sinceCheck_ = 0;
            check();
        }
    });
}

SavingNotice::~SavingNotice() {
    // The scheduled callback holds `this`, so it must be gone before the object is.
    engine::Scheduler::main().unscheduleUpdate(this);
}

void SavingNotice::check() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.isSavingDisabled() && !offShown_) {
        offShown_ = true;
        show("saving-off");
    }
    // Only the change from saved to unsaved shows a notice: checks that read false, true, true,
    // false, true show it at the second and the fifth.
    const bool retrying = store.hasUnsavedChanges();
    if (retrying && !retrying_) {
        show("saving-retry");
    }
    retrying_ = retrying;
}

void SavingNotice::show(const std::string& textKey) {
    engine::Scene* scene = engine::Stage::shared().runningScene();
    if (scene == nullptr) {
        return;
    }
    const engine::Vec2 origin = engine::Stage::shared().visibleOrigin();
    const engine::Size visible = engine::Stage::shared().visibleSize();
    // A dark strip across the top keeps the line readable over any scene.
    auto strip = std::make_unique<engine::Node>();
    strip->setName(nodeName);
    strip->setContentSize({visible.width, noticeHeight});
    strip->setPosition({origin.x, origin.y + visible.height - noticeHeight});
    auto fill = std::make_unique<engine::Panel>(); // a sibling of the text: a parent's colour would tint it
    fill->setContentSize(strip->contentSize());
    fill->setBackgroundFilled(true);
    fill->setColor({0, 0, 0});
    fill->setOpacity(stripOpacity);
    strip->addChild(std::move(fill));
    auto label = std::make_unique<engine::TextLabel>(localized(textKey), noticeFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({visible.width / 2, noticeHeight / 2});
    strip->addChild(std::move(label));
    strip->runAction(
        engine::actions::sequence(engine::actions::delay(shownSeconds), engine::actions::removeSelf()));
    scene->addChild(std::move(strip), noticeZOrder);
}
