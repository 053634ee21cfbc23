/*
 * Draws the stash's balances and energy on named controls under the parent node and handles taps
 * on them. The stash drives it: its change event redraws the balances and the gauge, and its
 * energy tick redraws the countdown. Both paths end in the energy count, whose colour depends on
 * the gauge's fill. Controls are looked up by name on each call, and a layout that lacks one skips
 * that part. The handlers put into the stash and the ad helper capture this object, so they must
 * be taken out before it dies.
 */
#include "game/screens/ResourcesUI.h"

#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/ScreenHandler.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/BuyGoldPopup.h"
#include "game/screens/BuyMoneyPopup.h"
#include "game/services/AdHelper.h"

namespace {

// A balance background is this much wider than its label: room for the icon and the plus.
constexpr float balancePadding = 145;
// Energy a finished energy video gives.
constexpr int videoEnergy = 2;
// The energy count over the empty part of the gauge: the light text of the panels.
constexpr engine::Color3B countOverEmptyGauge{255, 246, 226};

// Fetched anew on each call rather than kept; the game core must already hold a stash.
Stash& stash() {
    return *GameCore::getInstance()->stash;
}

} // namespace

// The label's colour has to be read before initResource(), because showEnergyCount() overwrites it
// from then on.
ResourcesUI::ResourcesUI(engine::Node* parent) : parent(parent) {
    if (auto* count = findNodeByName<engine::TextLabel>(parent, "countEnergy")) {
        countOverFilledGauge = count->color();
    }
    initResource();
}

ResourcesUI::~ResourcesUI() {
    clearEvents();
}

void ResourcesUI::initResource() {
    onClick(parent, "btnGold", [this] { showPopupGold(); });
    onClick(parent, "btnMoney", [this] { showPopupMoney(); });
    onClick(parent, "btnEnergy", [this] {
        // With a full gauge the tap does nothing, so no refill can be bought that would add no
        // energy.
        if (!stash().isFullEnergy()) {
            showPopupEnergy();
        }
    });
    // `this` is the owner under which clearEvents() later releases both slots.
    ScreenHandler<>::install(stash().onStashChanged, this, [this] { updateResource(); });
    ScreenHandler<float>::install(stash().onEnergyTick, this,
                                  [this](float secondsLeft) { updateProgressEnergy(secondsLeft); });
    // The time stays blank until the first tick. updateResource() comes second, so the count gets
    // its final colour from the gauge's current fill.
    updateProgressEnergy(-1);
    updateResource();
}

void ResourcesUI::updateResource() {
    showBalance("labelGold", "bgGold", stash().gold);
    showBalance("labelMoney", "bgMoney", stash().money);
    auto* bar = findNodeByName<engine::LoadingBar>(parent, "energyBar");
    if (!bar) {
        return;
    }
    // Set before the count is drawn, since showEnergyCount() reads the percentage back from the
    // bar.
    bar->setPercent(static_cast<float>(stash().getEnergyPercent()));
    showEnergyCount();
}

void ResourcesUI::showEnergyCount() {
    auto* count = findNodeByName<engine::TextLabel>(parent, "countEnergy");
    if (!count) {
        return;
    }
    count->setText(std::to_string(stash().energy));
    // The count stands on the gauge: the layout's dark text reads on the filled part only, so over
    // the empty part (energy low, when the count matters most) it turns light.
    auto* bar = findNodeByName<engine::LoadingBar>(parent, "energyBar");
    if (!bar) {
        return;
    }
    // World boxes let the bar and the label be compared wherever each sits in the layout. For a
    // gauge from x 100 to 300 at 30 %, 60 is filled: left to right that part ends at 160,
    // otherwise it starts at 240. A count centred at 200 is light in both cases.
    const engine::Rect gauge = bar->worldBoundingBox();
    const engine::Rect text = count->worldBoundingBox();
    const float filled = gauge.size.width * bar->percent() / 100;
    const float centre = text.minX() + text.size.width / 2;
    const bool overFill = bar->direction() == engine::LoadingBar::Direction::LeftToRight
                              ? centre < gauge.minX() + filled
                              : centre > gauge.maxX() - filled;
    count->setColor(overFill ? countOverFilledGauge : countOverEmptyGauge);
}

void ResourcesUI::showBalance(const std::string& labelName, const std::string& backgroundName, int balance) {
    auto* label = findNodeByName<engine::TextLabel>(parent, labelName);
    if (!label) {
        return;
    }
    // The text goes in first, because the background's width is measured from the label's new
    // size.
    label->setText(std::to_string(balance));
    engine::Node* background = findNodeByName(parent, backgroundName);
    if (!background) {
        return;
    }
    // Cut to a whole number: a label 62.6 wide gives 207, not 207.6. The plus moves to the same x,
    // so it follows the background's edge as the balance grows.
    const float width = static_cast<float>(static_cast<int>(label->contentSize().width + balancePadding));
    background->setContentSize({width, background->contentSize().height});
    if (engine::Node* plus = findNodeByName(background, "imagePlus")) {
        plus->setPositionX(width);
    }
}

void ResourcesUI::updateProgressEnergy(float secondsLeft) {
    std::string text;
    if (secondsLeft > 0) {
        // Fractions of a second are dropped: 95.7 seconds give 1 minute and 35 seconds, shown as
        // "1 : 35".
        const int minutes = static_cast<int>(secondsLeft / 60);
        const int seconds = static_cast<int>(secondsLeft) % 60;
        text = Localization::getInstance()->trans("energy-label", "%time",
                                                  std::to_string(minutes) + " : " + std::to_string(seconds));
    }
    setLabelText(parent, "timeEnergy", text);
    showEnergyCount();
}

void ResourcesUI::showResource() {
    setGroupsVisible(true);
}

void ResourcesUI::hideResource() {
    setGroupsVisible(false);
}

// Covers the gold and money groups only; the energy controls stay as they are.
void ResourcesUI::setGroupsVisible(bool visible) {
    for (const char* name : {"nodeGold", "nodeMoney"}) {
        if (engine::Node* group = findNodeByName(parent, name)) {
            group->setVisible(visible);
        }
    }
}

void ResourcesUI::showPopupGold() {
    pauseBattleWhileOpen(BuyGoldPopup::open(parent));
}

void ResourcesUI::showPopupMoney() {
    pauseBattleWhileOpen(BuyMoneyPopup::open(parent));
}

// Without a popup the battle is not paused, as no close handler would ever resume it. The handler
// captures nothing, so it does not depend on this object.
void ResourcesUI::pauseBattleWhileOpen(BuyPopup* popup) {
    if (!popup) {
        return;
    }
    GameCore::getInstance()->levelManager->pauseGame(); // nothing happens while no battle runs
    popup->closeHandler = [] { GameCore::getInstance()->levelManager->resumeGame(); };
}

void ResourcesUI::showPopupEnergy() {
    Popup* popup = Popup::create(
        "Popups/EnergyPopup.csb", parent, [this](Popup* shown) { buyEnergyRefill(*shown); },
        [](Popup* shown) { shown->hidePopup(); }, localized("message-energy"));
    if (!popup) {
        return;
    }
    energyPopup_ = popup;
    // The pointer is cleared only if it still names this popup, so an older one that hides late
    // cannot wipe out a newer one.
    popup->setHiddenCallback([this, popup] {
        if (energyPopup_ == popup) {
            energyPopup_ = nullptr;
        }
    });
    engine::Node* layout = popup->getPopup();
    if (engine::Node* video = findNodeByName(layout, "btnAdvsEnergy")) {
        // Availability is checked once, as the popup opens. The click only starts the video; the
        // energy comes from onEnergyVideoFinished().
        video->setVisible(AdHelper::getInstance()->isAvailableAdsEnergy());
        localizeTitle(layout, "btnAdvsEnergy");
        onClick(layout, "btnAdvsEnergy", [] { AdHelper::getInstance()->show(); });
    }
    // Hiding the popup does not release this slot, which is why a video that ends later can still
    // pay out. clearEvents() releases it.
    ScreenHandler<>::install(AdHelper::getInstance()->onVideoFinished, this,
                             [this] { onEnergyVideoFinished(); });
    popup->showPopup();
}

void ResourcesUI::buyEnergyRefill(Popup& popup) {
    // The price is taken before any energy is given; when removeMoney() refuses, nothing else
    // changes.
    if (!stash().removeMoney(refillPrice)) {
        return; // the popup stays open
    }
    stash().addEnergy(BEGIN_ENERGY); // the stash caps energy, so this always fills the gauge
    updateResource();
    updateProgressEnergy(-1);
    popup.hidePopup();
}

void ResourcesUI::onEnergyVideoFinished() {
    // The player watched it: the energy counts even when the popup was closed meanwhile.
    stash().addEnergy(videoEnergy);
    AdHelper::getInstance()->useOneAdsForX2Score();
    // Null once the popup has been hidden; the energy is already added by then, and only the
    // popup's own clean-up is skipped.
    if (!energyPopup_) {
        return;
    }
    if (engine::Node* video = findNodeByName(energyPopup_->getPopup(), "btnAdvsEnergy")) {
        video->setVisible(false);
    }
    energyPopup_->hidePopup();
}

// Also run by the destructor, so it can happen twice for one object, and the video slot is
// released even if the energy popup was never opened.
void ResourcesUI::clearEvents() {
    ScreenHandler<>::release(stash().onStashChanged, this);
    ScreenHandler<float>::release(stash().onEnergyTick, this);
    ScreenHandler<>::release(AdHelper::getInstance()->onVideoFinished, this);
}
