/*
 * Checks that double speed quickens the battle's own clock and nothing that should follow real
 * time. The tests open a battle, step a number of frames and compare the ticks of the level timer
 * with the time those frames stand for. The choice is kept in the harness's settings, which a
 * battle reads when it opens, so a test sets the value before open() or switches it by button or
 * key afterwards. Pauses, popups, the super attack lesson and the revive offer are then tried with
 * the speed on.
 */
#include "game/battle/scene/BattleSpeed.h"

#include "BattleSceneTest.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/KeyPress.h"
#include "engine/ui/Button.h"
#include "game/core/TimerManager.h"
#include "game/data/Stash.h"

#include <functional>

namespace {

constexpr float tolerance = 0.02f; // seconds: two 0.01 s steps of catch-up either way

class BattleSpeedTest : public BattleSceneTest {
protected:
    // A battle on the scene the player sees, from its first frame on.
    void open(const levelInfoStuct& level) {
        start(level);
        harness.stepFrames(1);
    }

    // Battle seconds that `frames` frames bring, counted in steps of the battle's clock.
    float battleSecondsIn(int frames) {
        // Ticks are 0.01 s each: 120 frames are 2 s, which bring about 200 ticks (2.0) at normal
        // speed and 400 (4.0) at double speed.
        const int before = battleSteps();
        harness.stepFrames(frames);
        return static_cast<float>(battleSteps() - before) * 0.01f;
    }
    // Looks the timer up by the manager's current id at each call, so after a second open() it
    // counts the new battle.
    int battleSteps() const { return TimerManager::getInstance()->getTimer(manager->levelTimerId)->ticks; }

    // Finds the button anew each time, because open() replaces the scene and its buttons.
    std::string speedPicture() const { return harness.findAs<engine::Button>("btnSpeed").normalPicture(); }

    // Goes through KeyPress and not through the scene, so the key's binding is tested as well.
    static void pressSpeedKey() { engine::KeyPress::press(BattleSpeed::toggleKey); }
};

// Each case steps the same 120 frames. The battle must gain 2 s or 4 s, while the energy countdown
// must lose 2 s in all three.
TEST_F(BattleSpeedTest, TheButtonOrTheKeyDoublesTheBattleTimeWhileTheEnergyCountdownKeepsTheClock) {
    struct Case {
        const char* name;
        std::function<void()> switchOn;
        float battleSecondsPerSecond;
    };
    const std::vector<Case> cases = {
        {"left off", [] {}, 1},
        {"button", [this] { harness.tap("btnSpeed"); }, 2},
        {"key", [] { pressSpeedKey(); }, 2},
    };
    Stash& stash = *GameCore::getInstance()->stash;
    const auto energyCountdown = [&] {
        return TimerManager::getInstance()->getTimer(stash.energyTimerId)->getRemains();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching on is remembered, so without this reset the "key" case would open at double
        // speed and its press would turn it off.
        harness.settings().setBool(BattleSpeed::settingKey, false);
        open(description({1, 2}, {{1, 1, 1}}, 30));
        // Adding one first makes sure there is energy to take.
        stash.addEnergy(1);
        ASSERT_TRUE(stash.removeEnergy(1)); // the refill countdown starts
        harness.stepFrames(1);
        c.switchOn();
        // Read right before the frames are stepped, so both measurements cover the same span. The
        // countdown falls, hence before minus after.
        const float energyBefore = energyCountdown();
        EXPECT_NEAR(battleSecondsIn(120), 2.0f * c.battleSecondsPerSecond, tolerance);
        EXPECT_NEAR(energyBefore - energyCountdown(), 2.0f, tolerance);
    }
}

TEST_F(BattleSpeedTest, TheChoiceShowsOnTheButtonAndIsKeptForTheNextBattle) {
    open(description({1}, {{1}}));
    EXPECT_FALSE(scene->speed().isOn());
    EXPECT_EQ(speedPicture(), "Interface/UI/btn_speed.png");
    harness.tap("btnSpeed");
    EXPECT_EQ(speedPicture(), "Interface/UI/btn_speed_on.png");
    // The default is the opposite of what is expected, here and in the check for false further
    // down, so a value that was never saved fails the test.
    EXPECT_TRUE(harness.settings().getBool(BattleSpeed::settingKey, false));

    // The settings are not touched between the battles, so the speed can be on here only because
    // it was remembered.
    open(description({1}, {{1}}));
    EXPECT_TRUE(scene->speed().isOn());
    EXPECT_EQ(speedPicture(), "Interface/UI/btn_speed_on.png");
    // 60 frames are one second: 2.0 battle seconds with the speed on, 1.0 after the key has turned
    // it off.
    EXPECT_NEAR(battleSecondsIn(60), 2.0f, tolerance);
    pressSpeedKey();
    EXPECT_EQ(speedPicture(), "Interface/UI/btn_speed.png");
    EXPECT_FALSE(harness.settings().getBool(BattleSpeed::settingKey, true));
    EXPECT_NEAR(battleSecondsIn(60), 1.0f, tolerance);
}

// Holds are compared with exactly 0, since not one tick may pass; after each release the battle
// must go on at double speed, not at the normal one.
TEST_F(BattleSpeedTest, PauseInformationAndALessonHoldTheBattleAtDoubleSpeed) {
    harness.settings().setBool(BattleSpeed::settingKey, true);
    GameCore::getInstance()->stash->setSuperattackItem("character-1", 2);
    open(description({1, 2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}));

    harness.tap("btnPause");
    EXPECT_EQ(battleSecondsIn(60), 0.0f);
    harness.tap("btnBack");
    EXPECT_NEAR(battleSecondsIn(60), 2.0f, tolerance);

    scene->showPopupInfoCharacter("character-1");
    EXPECT_EQ(battleSecondsIn(60), 0.0f);
    harness.tap("btnClose");
    EXPECT_NEAR(battleSecondsIn(60), 2.0f, tolerance);

    // The lesson of the super attack waits for it, through a pause and its resume.
    manager->onArrowBySa("character-1");
    // The lesson holds the battle by itself. Closing the pause menu below must not lift that hold,
    // so the count is still 0 after btnBack; the tap on btnSa ends it.
    EXPECT_EQ(battleSecondsIn(60), 0.0f);
    harness.tap("btnPause");
    harness.stepFrames(30);
    harness.tap("btnBack");
    EXPECT_EQ(battleSecondsIn(60), 0.0f);
    harness.tapAt(harness.centreOf("btnSa"));
    // Normal speed would bring about 1.0 in these 60 frames, so more than 1.5 shows that the
    // battle runs again and is still doubled.
    EXPECT_GT(battleSecondsIn(60), 1.5f);

    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "pause"), 2);
    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "info:character-1"), 1);
}

// The offer lasts 5 s of real time: nothing after 4.9 s, the game over by 5.1 s. If it followed
// the doubled clock, it would end after 2.5 s and fail the first check.
TEST_F(BattleSpeedTest, TheReviveOfferCountsItsSecondsAndEndsInOneGameOverAtDoubleSpeed) {
    harness.settings().setBool(BattleSpeed::settingKey, true);
    open(description({1}, {{1, 1}}));
    GameCore::getInstance()->stash->money = 0;
    manager->onAllCharactersDestroyed();
    ASSERT_TRUE(isOpen("Popups/RebornPopup.csb"));
    harness.stepSeconds(4.9f);
    EXPECT_FALSE(isOpen("gameover-lost"));
    harness.stepSeconds(0.2f);
    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "gameover-lost"), 1);
    // One more second would show a countdown that fires again; the count must stay at one.
    harness.stepSeconds(1);
    EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "gameover-lost"), 1);
}

} // namespace
