#pragma once

#include "game/battle/scene/BattleDialogs.h"

// The battle's dialogs on the popup classes: PausePopup, GameOverPopup, InfoCharacterPopup, and
// generic popups for the offers. The energy offer is the resource bar's, which the screens own: it
// runs `energyOffer` when one is given.
class PopupBattleDialogs : public BattleDialogs {
public:
    explicit PopupBattleDialogs(std::function<void()> energyOffer = nullptr)
        : energyOffer_(std::move(energyOffer)) {}

    void showPause(engine::Node& scene, PauseActions actions) override;
    void showGameOver(engine::Node& scene, bool won, GameOverActions actions) override;
    void showInfoCharacter(engine::Node& scene, const std::string& hero,
                           std::function<void()> close) override;
    void showGalleryResult(engine::Node& scene, int collected, std::function<void()> leave) override;
    void showEnergyOffer(engine::Node& scene) override;
    Offer* showOffer(engine::Node& scene, const std::string& layout, const std::string& description,
                     std::function<void()> confirm, std::function<void()> close) override;

private:
    std::function<void()> energyOffer_;
};
