#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The dialogs a battle (or a bonus gallery) opens, behind one seam: the pause, game-over and hero-information
// popups are their own classes, the offers (revive, super-attack activation) are generic popups on a layout,
// and the energy offer belongs to the resource bar of the screens. The scene decides what the buttons do; an
// implementation builds the dialogs (tests record what was asked).
class BattleDialogs {
public:
    // An open offer: its countdown text can change and it can be closed from outside.
    class Offer {
    public:
        virtual ~Offer() = default;
        virtual void setTimerText(const std::string& text) = 0;
        virtual void hide() = 0;
    };

    struct PauseActions {
        std::function<void()> resume;
        std::function<void()> restart;
        std::function<void()> noEnergy;
        std::function<void()> menu;
        bool showRestart = true;
    };

    struct GameOverActions {
        std::function<void()> restart;
        std::function<void()> leave;
        std::function<void()> nextLevel;
        std::function<void()> noEnergy;
    };

    virtual ~BattleDialogs() = default;

    virtual void showPause(engine::Node& scene, PauseActions actions) = 0;
    virtual void showGameOver(engine::Node& scene, bool won, GameOverActions actions) = 0;
    virtual void showInfoCharacter(engine::Node& scene, const std::string& hero,
                                   std::function<void()> close) = 0;
    // The end of a bonus gallery: a result, not a defeat, with the money collected and one way out.
    virtual void showGalleryResult(engine::Node& scene, int collected, std::function<void()> leave) = 0;
    // The resource bar's energy offer (a restart with no energy left).
    virtual void showEnergyOffer(engine::Node& scene) = 0;
    // The resource bar on the scene's layout, where the screens provide one: built hidden when the
    // scene starts, shown over the paid offers, and let go of when the level closes.
    virtual void attachResources(engine::Node&) {}
    virtual void showResources(bool) {}
    virtual void detachResources() {}
    // A popup on `layout` with the description; the callbacks run on its confirm and close buttons
    // and decide themselves whether it closes. The offer lives until hidden.
    virtual Offer* showOffer(engine::Node& scene, const std::string& layout, const std::string& description,
                             std::function<void()> confirm, std::function<void()> close) = 0;
};
