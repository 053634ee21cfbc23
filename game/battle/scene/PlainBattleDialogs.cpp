/*
 * Builds each battle dialog in code as a panel on the scene: openPanel makes the image and its
 * text, addButton puts named buttons on it, and the show methods combine the two. The scene graph
 * holds the panel and the panel holds its controls, so the callbacks keep plain references to
 * them. Pause and hero info stop the battle model on opening and resume it from the closing
 * button, while game over and the offer leave the model to the callbacks they are given.
 */
#include "game/battle/scene/PlainBattleDialogs.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"

#include <memory>

namespace {

constexpr float panelWidth = 900;
constexpr float panelHeight = 480;

class PlainOffer : public BattleDialogs::Offer {
public:
    explicit PlainOffer(engine::Node& panel) : panel_(panel) {}
    void setTimerText(const std::string& text) override {
        // The label is looked up by the name showOffer gives it on every call, so no pointer to it
        // is kept; without such a label the text is dropped.
        if (auto* label = findControl<engine::TextLabel>(&panel_, "labelTimer")) {
            label->setText(text);
        }
    }
    // Takes the panel off the scene, and with it the holder this offer lives in, so the pointer
    // from showOffer must not be used afterwards.
    void hide() override { panel_.removeFromParent(); }

private:
    engine::Node& panel_;
};

// Owned by its panel, so the offer goes with it.
class OfferHolder : public engine::Node {
public:
    explicit OfferHolder(engine::Node& panel) : offer(panel) {}
    PlainOffer offer;
};

} // namespace

engine::Node& PlainBattleDialogs::openPanel(GameScene& scene, const std::string& text) {
    auto panel = std::make_unique<engine::ImageView>("Interface/UI/panel_medium.png");
    panel->setName(dialogName);
    // Children are placed by fractions of this size: the text at y 480 * 0.68 = 326.4, an offer's
    // timer at 230.4 and the buttons at 105.6, so the three rows stay apart.
    panel->setContentSize({panelWidth, panelHeight});
    panel->setAnchorPoint({0.5f, 0.5f});
    // The middle of the 1920 by 1080 design area; it fits because the anchor is the panel's own
    // centre.
    panel->setPosition(960, 540);
    panel->setTouchEnabled(true); // a dialog takes the touches meant for the field behind it
    auto label = std::make_unique<engine::TextLabel>(text, 40);
    label->setName("labelDescription");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(panelWidth * 0.5f, panelHeight * 0.68f);
    panel->addChild(std::move(label));
    return *scene.addChild(std::move(panel), 100);
}

void PlainBattleDialogs::addButton(engine::Node& panel, const std::string& name, const std::string& title,
                                   float x, std::function<void()> action) {
    auto button =
        std::make_unique<engine::Button>("Interface/UI/btn_green.png", "Interface/UI/btn_green_pressed.png");
    button->setName(name);
    button->setTitleText(title);
    button->setTitleFontSize(34);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(x, panelHeight * 0.22f);
    // The button joins the panel first because onTouchEnd works on the pointer addChild returns.
    // `x` is in the panel's coordinates, from 0 to panelWidth.
    onTouchEnd(panel.addChild(std::move(button)), std::move(action));
}

void PlainBattleDialogs::showPause(GameScene& scene) {
    // Model and animations are stopped separately, so the resume button has to restart both.
    scene.levelManager->pauseGame();
    scene.pauseAllAnimation();
    engine::Node& panel = openPanel(scene, "Pause");
    addButton(panel, "btnResume", "Resume", panelWidth * 0.3f, [&scene, &panel] {
        scene.levelManager->resumeGame();
        scene.resumeAllAnimation();
        // Removed last, as the button running this callback is on the panel.
        panel.removeFromParent();
    });
    addButton(panel, "btnMenu", "Map", panelWidth * 0.7f, [&scene] { scene.exitInMenu(); });
}

void PlainBattleDialogs::showGameOver(GameScene& scene, bool won, GameOverActions actions) {
    engine::Node& panel = openPanel(scene, won ? "Victory" : "Defeat");
    addButton(panel, "btnRestart", "Restart", panelWidth * 0.2f, [&panel, restart = actions.restart] {
        panel.removeFromParent();
        restart();
    });
    addButton(panel, "btnMap", "Map", panelWidth * 0.5f, actions.leave);
    // Only a victory leads on to the next level. The buttons sit at x 180, 450 and 720; after a
    // defeat the last place stays empty.
    if (won) {
        addButton(panel, "btnNext", "Next", panelWidth * 0.8f, actions.nextLevel);
    }
}

void PlainBattleDialogs::showInfoCharacter(GameScene& scene, const std::string& hero) {
    scene.levelManager->pauseGame();
    engine::Node& panel = openPanel(scene, hero);
    addButton(panel, "btnClose", "OK", panelWidth * 0.5f, [&scene, &panel] {
        scene.levelManager->resumeGame();
        panel.removeFromParent();
    });
}

// The layout name is ignored because the panel is the same for every offer. Neither button removes
// the panel here, unlike in showPause: it goes through hide() on the returned offer.
BattleDialogs::Offer* PlainBattleDialogs::showOffer(GameScene& scene, const std::string&,
                                                    const std::string& description,
                                                    std::function<void()> confirm,
                                                    std::function<void()> close) {
    engine::Node& panel = openPanel(scene, description);
    auto timer = std::make_unique<engine::TextLabel>("", 48);
    timer->setName("labelTimer");
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setPosition(panelWidth * 0.5f, panelHeight * 0.48f);
    panel.addChild(std::move(timer));
    addButton(panel, "btnConfirm", "OK", panelWidth * 0.3f, std::move(confirm));
    addButton(panel, "btnClose", "No", panelWidth * 0.7f, std::move(close));
    // The holder is added to the panel it refers to, which ties the life of the returned pointer
    // to the panel.
    auto* holder = panel.addChild(std::make_unique<OfferHolder>(panel));
    return &holder->offer;
}
