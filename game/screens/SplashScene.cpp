/*
 * Puts up the splash layout and leaves it by a registered timer, whose callback asks for the menu,
 * while update hands each frame's time to the game core.
 */
#include "game/screens/SplashScene.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameCore.h"
#include "game/core/TimerManager.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/MainMenuScene.h"

SplashScene::SplashScene() {
    const engine::Stage& stage = engine::Stage::shared();
    auto layout = engine::LayoutReader::load("Scenes/SplashScene.csb", stage.visibleSize());
    layout->setPosition(stage.visibleOrigin());
    if (auto* logo = findNodeByName<engine::Sprite>(layout.get(), "logo")) {
        logo->setPicture(MainMenuScene::titlePlatePicture());
    }
    addChild(std::move(layout));
    timerId = TimerManager::getInstance()->addBasicTimer(
        showSeconds, [this] { onTimerEnd(); }, nullptr);
    scheduleUpdate();
}

// The timer's callback holds this, so a scene destroyed before the time is up must withdraw it, or
// the callback would run on a dead object.
SplashScene::~SplashScene() {
    if (timerId != -1) {
        TimerManager::getInstance()->removeTimer(timerId);
    }
}

void SplashScene::update(float dt) {
    // The first call creates the game core: the catalogs and the stash are read here.
    GameCore::getInstance()->update(dt);
}

void SplashScene::onTimerEnd() {
    TimerManager::getInstance()->removeTimer(timerId);
    // Marks the timer as gone, so the destructor does not remove it again.
    timerId = -1;
    Navigation::shared().go(Navigation::Screen::Menu);
}
