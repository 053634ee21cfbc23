/*
 * Builds the closing dialog of a battle and settles its gold. Both constructors create the popup
 * and stop there if none comes back, fill the labels through showResult, wire the buttons and show
 * the popup last. The battle path also pays the reward and decides whether the next-level and
 * video buttons appear. The `score` field links the steps: showResult sets it, payReward may
 * double it before paying it, and onVideoFinished pays that same amount again. Changing the order
 * of these calls therefore changes what the player receives.
 */
#include "game/battle/scene/GameOverPopup.h"

#include "engine/scene/Sprite.h"
#include "game/app/GameCore.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattlePopupActions.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/ScreenHandler.h"
#include "game/popup/findNodeByName.h"
#include "game/services/AdHelper.h"

#include <string>

// The constructors are private, so the controller is built through openOwnedByPopup, which the
// class declares a friend.
GameOverPopup* GameOverPopup::open(engine::Node* parent, bool won, bool showRestart) {
    return openOwnedByPopup<GameOverPopup>(parent, won, showRestart);
}

GameOverPopup* GameOverPopup::openGalleryResult(engine::Node* parent, int collected) {
    return openOwnedByPopup<GameOverPopup>(parent, GalleryResult{collected});
}

// Adds nothing to the stash: neither payReward nor offerDoubleScore runs on this path, so no video
// handler is installed either.
GameOverPopup::GameOverPopup(engine::Node* parent, GalleryResult result) {
    popup = Popup::create(layoutFile, parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    // This first writes the current level's score into the field and the label; the two steps
    // below replace it with the collected amount, so they have to come after it.
    showResult(true);
    score = result.collected;
    engine::Node* layout = popup->getPopup();
    setLabelText(layout, "labelScore", std::to_string(score));
    // A gallery pays money, not gold.
    if (auto* icon = findNodeByName<engine::Sprite>(layout, "iconGold")) {
        icon->setPicture("Interface/UI/icon_money.png");
    }
    for (const char* hidden : {"btnRestart", "btnNext", "btnScoreX2"}) {
        if (engine::Node* button = findNodeByName(layout, hidden)) {
            button->setVisible(false);
        }
    }
    // With its neighbours hidden, the map button is moved to x 0 of its parent; its height stays
    // as the layout has it.
    if (engine::Node* map = findNodeByName(layout, "btnMap")) {
        map->setPositionX(0);
    }
    wireButtons();
    popup->showPopup();
}

// payReward needs the score that showResult reads from the level, and the video offer needs the
// score as payReward leaves it, doubled or not.
GameOverPopup::GameOverPopup(engine::Node* parent, bool won, bool showRestart) {
    popup = Popup::create(layoutFile, parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    showResult(won);
    payReward();
    // Only the restart button and the map button's place depend on this flag; the other two
    // buttons get their visibility from the offer methods below.
    if (!showRestart) {
        engine::Node* layout = popup->getPopup();
        if (engine::Node* restart = findNodeByName(layout, "btnRestart")) {
            restart->setVisible(false);
        }
        if (engine::Node* map = findNodeByName(layout, "btnMap")) {
            map->setPositionX(0);
        }
    }
    wireButtons();
    offerNextLevel(won);
    offerDoubleScore();
    popup->showPopup();
}

// The ad helper is reached through a singleton and its handler captures `this`, so the handler
// must go before the controller does. The release also runs when the handler was already released
// after a video, or was never installed because no popup came back.
GameOverPopup::~GameOverPopup() {
    ScreenHandler<>::release(AdHelper::getInstance()->onVideoFinished, this);
}

// Reads the score from the level manager's current level; with no level, score and level number
// both show 0. Every label is written again on each call, so a caller that wants another score
// must set it afterwards.
void GameOverPopup::showResult(bool won) {
    const std::shared_ptr<Level> level = GameCore::getInstance()->levelManager->level;
    score = level ? level->getScore() : 0;
    engine::Node* layout = popup->getPopup();
    setLabelText(layout, "labelScore", std::to_string(score));
    setLabelText(layout, "labelLvl", std::to_string(level ? level->info.number : 0));
    setLabelText(layout, "labelTitleLvl", localized("level"));
    setLabelText(layout, "lavelrTitleResource", localized("collected"));
    setLabelText(layout, "labelWin", localized(won ? "win" : "lose"));
}

// Works on the `score` field itself, so the later video reward builds on the doubled value. With a
// score of 50 and the bonus active, the field becomes 100, the label shows 100 and 100 gold is
// added; without the bonus, 50 is added.
void GameOverPopup::payReward() {
    Stash& stash = *GameCore::getInstance()->stash;
    // The daily gift's doublings are spent only on a payout, never on a level that pays nothing.
    if (score > 0 && stash.isActiveGoldX2Bonus()) {
        score *= 2;
        engine::Node* layout = popup->getPopup();
        setLabelText(layout, "labelScore", std::to_string(score));
        setLabelText(layout, "lavelrTitleResource", localized("collected-x2"));
    }
    stash.addGold(score);
}

// The lambdas capture `this` and read the callback members at the click, not now. That is what
// lets the opener set the callbacks after the constructor has already wired the buttons.
void GameOverPopup::wireButtons() {
    engine::Node* layout = popup->getPopup();
    for (const char* name : {"btnRestart", "btnMap", "btnNext", "btnScoreX2"}) {
        localizeTitle(layout, name);
    }
    onClick(layout, "btnRestart", [this] { restartForOneEnergy(*popup, restartCallback, noEnergyCallback); });
    onClick(layout, "btnMap", [this] { runThenHide(*popup, leaveCallback); });
    onClick(layout, "btnNext", [this] {
        // The level manager moves on before nextLevelCallback runs, so the callback works with the
        // next level already set up.
        GameCore::getInstance()->levelManager->initNextLevel();
        runThenHide(*popup, nextLevelCallback);
    });
    // Starting the video pays nothing by itself; the gold comes through the onVideoFinished
    // handler that offerDoubleScore installs.
    onClick(layout, "btnScoreX2", [] { AdHelper::getInstance()->show(); });
}

// An empty name from getNextLevel means that no level follows. After a win any named level will
// do; after a loss it must also be marked available. Without a current level the search starts
// from number 0.
void GameOverPopup::offerNextLevel(bool won) {
    engine::Node* next = findNodeByName(popup->getPopup(), "btnNext");
    if (!next) {
        return;
    }
    // A lost level leads on only to a level the map has opened already, and the last level nowhere.
    const std::shared_ptr<Level> level = GameCore::getInstance()->levelManager->level;
    const levelInfoStuct following = MapLevels().getNextLevel(level ? level->info.number : 0);
    next->setVisible(!following.name.empty() && (won || following.available));
}

// Availability is read once, when the popup opens, so the button does not change if a video
// becomes available later. The handler is installed in either case.
void GameOverPopup::offerDoubleScore() {
    if (engine::Node* button = findNodeByName(popup->getPopup(), "btnScoreX2")) {
        button->setVisible(AdHelper::getInstance()->videoAvailable);
    }
    ScreenHandler<>::install(AdHelper::getInstance()->onVideoFinished, this, [this] { onVideoFinished(); });
}

// Adds `score` a second time and leaves the field unchanged, so the label has to show twice its
// value: with 100 already paid, another 100 is added and the label reads 200.
void GameOverPopup::onVideoFinished() {
    // The reward doubles once: a second video, or one asked for twice, pays nothing more.
    ScreenHandler<>::release(AdHelper::getInstance()->onVideoFinished, this);
    GameCore::getInstance()->stash->addGold(score);
    engine::Node* layout = popup->getPopup();
    setLabelText(layout, "labelScore", std::to_string(2 * score));
    if (engine::Node* button = findNodeByName(layout, "btnScoreX2")) {
        button->setVisible(false);
    }
}
