#pragma once

#include "engine/scene/Node.h"

#include <string>

class BuyPopup;
class Popup;

// The player's balances on every screen: gold, money, the energy gauge and count, and the time to the
// next energy unit, drawn on the controls of the scene's own layout. Opens the gold, money and energy
// popups. The scene that builds it owns it; it takes over the stash's two display slots, and gives
// them (and the video slot of its energy popup) back when it goes.
class ResourcesUI {
public:
    // Money paid for a full energy refill in the energy popup.
    static constexpr int defaultRefillPrice = 8;

    explicit ResourcesUI(engine::Node* parent);
    virtual ~ResourcesUI();
    ResourcesUI(const ResourcesUI&) = delete;
    ResourcesUI& operator=(const ResourcesUI&) = delete;

    void initResource();
    void updateResource();
    // Seconds to the next energy unit; 0 or less shows no time.
    void updateProgressEnergy(float secondsLeft);
    void showResource();
    void hideResource();
    void showPopupGold();
    void showPopupMoney();
    void showPopupEnergy();
    // Empties the stash's and the video's slots where they still hold this bar's handlers.
    void clearEvents();

    int refillPrice = defaultRefillPrice;

private:
    void showBalance(const std::string& labelName, const std::string& backgroundName, int balance);
    void showEnergyCount();
    void pauseBattleWhileOpen(BuyPopup* popup);
    void buyEnergyRefill(Popup& popup);
    void onEnergyVideoFinished();
    void setGroupsVisible(bool visible);

    engine::Node* parent;                 // the scene whose layout holds the controls
    Popup* energyPopup_ = nullptr;        // while it is open
    engine::Color3B countOverFilledGauge; // the layout's colour of "countEnergy"
};
