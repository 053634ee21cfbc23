#pragma once

#include "game/battle/scene/BattleDialogs.h"

namespace engine {
class Node;
}

// Plain stand-ins of the battle's dialogs, built in code on the scene: a panel with a text and the
// buttons the real dialogs have ("btnConfirm", "btnClose", "btnRestart", "btnMap", "btnNext"). Used
// by the development entry until the popup classes are wired in; tests tap them by name.
class PlainBattleDialogs : public BattleDialogs {
public:
    static constexpr const char* dialogName = "battleDialog";

    void showPause(GameScene& scene) override;
    void showGameOver(GameScene& scene, bool won, GameOverActions actions) override;
    void showInfoCharacter(GameScene& scene, const std::string& hero) override;
    void showEnergyOffer(GameScene&) override {}
    Offer* showOffer(GameScene& scene, const std::string& layout, const std::string& description,
                     std::function<void()> confirm, std::function<void()> close) override;

    // A panel in the middle of the scene showing `text`, and a button on it.
    static engine::Node& openPanel(GameScene& scene, const std::string& text);
    static void addButton(engine::Node& panel, const std::string& name, const std::string& title, float x,
                          std::function<void()> action);
};
