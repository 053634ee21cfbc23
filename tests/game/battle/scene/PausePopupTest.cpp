/*
 * Checks the pause popup's buttons, layout, texts and sound switches by tapping it in a battle
 * scene. openWatched opens it and hooks each callback to a counter in the fixture, so a test can
 * tell which callback ran and that no other did. Click sounds, the energy in the stash and the
 * popup's visibility are checked beside the counters.
 */
#include "game/battle/scene/PausePopup.h"

#include "BattlePopupTest.h"
#include "engine/ui/Button.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/media/SoundHelper.h"

#include <vector>

namespace {

struct Ran {
    int resume = 0, restart = 0, noEnergy = 0, menu = 0;
};

} // namespace

class PausePopupTest : public BattlePopupTest {
protected:
    // The callbacks are set after open, so the popup must read them at the time of the tap. They
    // count into the fixture's ran, which lets a test reset or read the totals without holding the
    // popup.
    PausePopup* openWatched(bool showRestart) {
        PausePopup* popup = PausePopup::open(scene, showRestart);
        popup->resumeCallback = [this] { ++ran.resume; };
        popup->restartCallback = [this] { ++ran.restart; };
        popup->noEnergyCallback = [this] { ++ran.noEnergy; };
        popup->menuCallback = [this] { ++ran.menu; };
        settle();
        return popup;
    }
    Ran ran;
};

TEST_F(PausePopupTest, EachButtonClicksRunsItsCallbackSetAfterOpeningAndHides) {
    struct Case {
        const char* button;
        // A pointer to member lets each row name the counter its button should raise, so one loop
        // serves the three buttons.
        int Ran::*callback;
    };
    const std::vector<Case> cases = {
        {"btnBack", &Ran::resume}, {"btnRestart", &Ran::restart}, {"btnMenu", &Ran::menu}};
    for (const Case& c : cases) {
        ran = {};
        openWatched(true);
        // The counters are cleared each round but the click sounds keep adding up, hence the
        // comparison with the number before the tap.
        const int clicks = clickSounds();
        harness.tap(c.button);
        EXPECT_EQ(ran.*c.callback, 1) << c.button;
        // With the expected counter at 1, a sum of 1 means the other three stayed at 0.
        EXPECT_EQ(ran.resume + ran.restart + ran.menu + ran.noEnergy, 1) << c.button;
        EXPECT_EQ(clickSounds(), clicks + 1) << c.button;
        EXPECT_FALSE(isOpen("PausePopup")) << c.button;
        settle();
    }
    EXPECT_EQ(stash->energy, BEGIN_ENERGY - 1); // the restart took one
}

TEST_F(PausePopupTest, RestartWithoutEnergyOffersEnergyAndStaysOpen) {
    // With the energy drained to 0, a restart has nothing to pay with: the offer callback runs
    // instead, the energy does not go below 0 and the popup stays.
    stash->removeEnergy(BEGIN_ENERGY);
    openWatched(true);
    harness.tap("btnRestart");
    EXPECT_EQ(ran.restart, 0);
    EXPECT_EQ(ran.noEnergy, 1);
    EXPECT_EQ(stash->energy, 0);
    EXPECT_TRUE(isOpen("PausePopup"));
    EXPECT_TRUE(harness.isVisible("btnRestart"));
}

TEST_F(PausePopupTest, WithoutRestartBackAndMenuStandFiftyApartAroundTheCentre) {
    openWatched(false);
    EXPECT_FALSE(harness.isVisible("btnRestart"));
    const engine::Rect back = harness.find("btnBack").worldBoundingBox();
    const engine::Rect menu = harness.find("btnMenu").worldBoundingBox();
    // Y grows upwards and 540 is the centre. With a gap of 50 and buttons of equal height, back
    // would start at 565 and menu would end at 515.
    EXPECT_FLOAT_EQ(back.minY() - menu.maxY(), PausePopup::stackedGap);
    EXPECT_FLOAT_EQ(back.maxY() - 540, 540 - menu.minY()); // back above, menu below the centre
    EXPECT_GT(back.minY(), 540);
}

TEST_F(PausePopupTest, TextsAreLocalizedAndButtonsWithoutCallbacksOnlyClickAndHide) {
    // Opened directly and not through openWatched, so no callback is set and the tap has to cope
    // with that.
    PausePopup::open(scene, true);
    settle();
    const auto text = [](const char* key) { return Localization::getInstance()->trans(key, "", ""); };
    EXPECT_EQ(harness.text("labelTitle"), text("title-pause"));
    EXPECT_EQ(harness.text("btnBack"), text("btn-resume"));
    harness.tap("btnMenu");
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_FALSE(isOpen("PausePopup"));
}

TEST_F(PausePopupTest, SwitchesStartAsTheSoundIsAndFollowEachTouch) {
    SoundHelper* sound = SoundHelper::getInstance();
    // Changed before opening, because the switches take their first state from the sound helper.
    // The two taps below then turn both around: effects off, music on.
    sound->changeMusicState(); // music off, effects on
    openWatched(true);
    auto& soundSwitch = harness.findAs<engine::Button>("btnSound");
    auto& musicSwitch = harness.findAs<engine::Button>("btnMusic");
    EXPECT_TRUE(soundSwitch.isBright());
    EXPECT_FALSE(musicSwitch.isBright());

    harness.tap("btnSound");
    harness.tap("btnMusic");
    EXPECT_FALSE(sound->isSoundOn());
    EXPECT_FALSE(soundSwitch.isBright());
    EXPECT_TRUE(sound->isMusicOn());
    EXPECT_TRUE(musicSwitch.isBright());
    EXPECT_TRUE(isOpen("PausePopup"));
    EXPECT_EQ(ran.resume + ran.restart + ran.menu + ran.noEnergy, 0);
}
