/*
 * Fills a loading screen from its layout, then leaves it when a timer runs out. The constructor
 * does all the setup: it picks a picture, localizes the texts, requests the battle backgrounds and
 * starts the timer, whose steps move the bar and whose end opens the next screen. The flag given
 * to create only decides which battle screen that is. The timer's id is shared by the constructor,
 * the end callback and the destructor.
 */
#include "game/screens/LoaderScene.h"

#include "engine/base/Random.h"
#include "engine/scene/PicturePreloader.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/core/TimerManager.h"
#include "game/data/HintFactory.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"

std::unique_ptr<LoaderScene> LoaderScene::create(bool isBonus) {
    return std::unique_ptr<LoaderScene>(new LoaderScene(isBonus));
}

LoaderScene::LoaderScene(bool isBonus) : isBonus(isBonus) {
    const engine::Stage& stage = engine::Stage::shared();
    auto layout = engine::LayoutReader::load("Scenes/LoaderScene.csb", stage.visibleSize());
    layout->setPosition(stage.visibleOrigin());
    engine::Node* root = addChild(std::move(layout));

    progressBar = findNodeByName<engine::LoadingBar>(root, "progressBar");
    pictureNumber_ = engine::Random::shared().range(1, loadingPictures);
    if (engine::Node* placeholder = findNodeByName(root, "imagePlaceholder")) {
        // The picture number was drawn from 1 to 4, so a draw of 3 loads "3.png".
        auto picture = std::make_unique<engine::Sprite>("Interface/LoadingScreens/" +
                                                        std::to_string(pictureNumber_) + ".png");
        // Anchored at its bottom centre, the picture stands on the placeholder's origin and
        // extends upwards.
        picture->setAnchorPoint({0.5f, 0});
        placeholder->addChild(std::move(picture));
    }
    // The title's text in the layout serves as its localization key; an empty one is left alone.
    if (auto* title = findNodeByName<engine::TextLabel>(root, "labelTitle");
        title && !title->text().empty()) {
        title->setText(localized(title->text()));
    }
    if (auto* hint = findNodeByName<engine::TextLabel>(root, "labelHint")) {
        hint->setText(GameCore::getInstance()->hintFactory->getRandomHint());
        fitToParent(*hint); // a long hint is drawn smaller, never cut
    }
    for (const char* background :
         {"Interface/background1.png", "Interface/background2.png", "Interface/background3.png"}) {
        // No completion callback is given: the change of screen waits for the timer alone, not for
        // these pictures.
        engine::PicturePreloader::shared().loadAsync(background, nullptr);
    }
    timerId_ = TimerManager::getInstance()->addBasicTimer(
        loadSeconds, [this] { openBattle(); },
        [this](timerInfoStruct step) {
            if (progressBar) {
                progressBar->setPercent(step.progress);
            }
        });
    scheduleUpdate();
}

LoaderScene::~LoaderScene() {
    // Both timer callbacks capture this scene, so the timer must not outlive it.
    TimerManager::getInstance()->removeTimer(timerId_);
}

void LoaderScene::update(float dt) {
    GameCore::getInstance()->update(dt);
}

void LoaderScene::openBattle() {
    // The timer has run out, so its id is forgotten before the screen changes and the destructor
    // won't pass on a spent one.
    timerId_ = -1;
    Navigation::shared().go(isBonus ? Navigation::Screen::BonusBattle : Navigation::Screen::Battle);
}
