#include "game/popup/Popup.h"

#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/ScreenFit.h"
#include "game/popup/findNodeByName.h"

Popup* Popup::create(const std::string& layoutFile, engine::Node* parent, Callback confirm, Callback close,
                     const std::string& description, const std::string& confirmTitle) {
    if (!parent) {
        parent = engine::Stage::shared().runningScene();
    }
    if (!parent) {
        return nullptr;
    }
    std::unique_ptr<engine::Node> layout;
    try {
        layout = engine::LayoutReader::loadCached(layoutFile);
    } catch (const engine::LayoutError& error) {
        engine::Log::error(error.what());
        return nullptr;
    }
    std::unique_ptr<Popup> made(new Popup());
    made->confirmCallback = std::move(confirm);
    made->closeCallback = std::move(close);
    made->description = description;
    made->confirmTitle = confirmTitle;

    GameCore* core = GameCore::getInstance();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setScale(screenFit::scale(core->layoutScale, engine::Stage::shared().visibleSize()));
    layout->setPosition(core->screenCentre);
    made->popup = made->addChild(std::move(layout));
    if (made->confirmCallback || made->closeCallback) {
        made->initControlsCallbacks();
    }
    made->popup->setOpacity(0); // invisible until showPopup fades it in
    made->becomeModal();
    return parent->addChild(std::move(made));
}

Popup::~Popup() {
    engine::BackButton::removeListener(this);
    engine::FocusNavigator::shared().removeScope(this);
}

void Popup::becomeModal() {
    // Offered every touch after the layout's own controls (they are drawn in front of this node) and
    // before anything behind the popup, and keeps it.
    engine::TouchListener blocker;
    blocker.onBegan = [](const engine::Touch&) { return true; };
    blocker.swallowTouches = true;
    addTouchListener(std::move(blocker));
    engine::BackButton::addListener(this, [this] { pressClose(); });
    engine::FocusNavigator::shared().addScope(this); // keys move between its controls only
}

void Popup::pressClose() {
    // A popup whose scene has already gone (it waits to be freed with it) answers for nothing.
    const engine::Node* root = this;
    while (root->parent()) {
        root = root->parent();
    }
    if (root != engine::Stage::shared().runningScene() || engine::Stage::shared().isInTransition()) {
        return;
    }
    // The popup's way out, as its layouts name it: close, back (the pause popup), the area around the
    // panel (the daily gift), the map (the game over).
    for (const char* name : {"btnClose", "btnBack", "touchBoxOutPopup", "btnMap"}) {
        auto* control = findNodeByName<engine::Widget>(popup, name);
        if (control && control->isTouchEnabled() && control->isVisibleInTree()) {
            control->click();
            return;
        }
    }
}

void Popup::showPopup() {
    popup->runAction(engine::actions::fadeIn(fadeInSeconds));
}

void Popup::hidePopup() {
    // Copied first: removal starts the popup's end, and the callback may run after it.
    auto hidden = hiddenCallback;
    engine::BackButton::removeListener(this);
    removeFromParent();
    if (hidden) {
        hidden();
    }
}

void Popup::initControlsCallbacks() {
    localizeTitle(popup, "btnClose");
    onClick(popup, "btnClose", [this] {
        if (closeCallback) {
            closeCallback(this);
        }
    });

    if (auto* confirm = findNodeByName<engine::Button>(popup, "btnConfirm");
        confirm && !confirmTitle.empty()) {
        confirm->setTitleText(confirmTitle);
    }
    localizeTitle(popup, "btnConfirm");
    onClick(popup, "btnConfirm", [this] {
        if (confirmCallback) {
            confirmCallback(this);
        }
    });

    if (description.empty()) {
        return;
    }
    if (auto* label = findNodeByName<engine::TextLabel>(popup, "labelDescription")) {
        label->setText(description);
        fitToParent(*label);
    }
}
