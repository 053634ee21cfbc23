/*
 * Touches and keys are sent to the settings popup over a running main menu, and each change is
 * checked from several sides: the brightness, text or picture of the control, the answer of the
 * game object behind it, and the value in the settings store. The fixture's constructor starts the
 * menu and opens the popup, so a test body begins with the popup on screen in English. From there
 * a test taps by control name, or moves the focus with actions, and reads the result straight
 * away.
 */
#include "game/screens/SettingPopup.h"

#include "engine/base/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/TextLabel.h"
#include "game/app/ScreenNavigator.h"
#include "game/battle/scene/BattleFeel.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/MainMenuScene.h"
#include "tests/game/screens/ScreenTest.h"

#include <algorithm>
#include <set>

namespace {

// Over the real main menu, with the game's navigator.
class SettingPopupTest : public ScreenTest {
protected:
    // The order matters: the locale is set before the menu is built, so its texts come out in
    // English, and the daily gift is put away before the settings button is tapped. The last wait
    // gives the popup time to open before a test touches it.
    SettingPopupTest() {
        core->isFirstRun(); // the reminder question belongs to an earlier menu
        Localization::getInstance()->setLocale("en");
        navigator.start(Navigation::Screen::Menu, false);
        harness.stepFrames(1);
        closeDailyGift();
        harness.tap("btnSetting");
        harness.stepSeconds(0.5f);
    }
    // The text scale is set on the label class itself, not on one label, so it would outlive a
    // test that stopped halfway through the size steps and change the heights measured by the next
    // one.
    ~SettingPopupTest() override { engine::TextLabel::setTextScale(1); }

    // Does nothing when no calendar is up, so the constructor may call it without knowing whether
    // the menu offered the gift.
    void closeDailyGift() {
        if (findNodeByName(&harness.scene(), "DailyPopup")) {
            harness.tapAt({60, 60}); // outside the calendar
            harness.stepFrames(1);
        }
    }
    // Looks the sprite up by name at each call, so it reports the picture as it is after the
    // latest tap.
    std::string languagePicture() const { return harness.findAs<engine::Sprite>("imageLang").picture(); }
    bool bright(const std::string& name) const { return harness.findAs<engine::Button>(name).isBright(); }

    // As a member it exists before the constructor's body starts it, and it is destroyed before
    // the harness, which belongs to the base class.
    ScreenNavigator navigator{[] {}};
};

// Two languages make the cycle: right goes en, ru, en, and left from en wraps round to ru instead
// of stopping.
TEST_F(SettingPopupTest, TheLanguageCyclesBothWaysWithItsPicture) {
    EXPECT_EQ(languagePicture(), "Interface/Settings/en.png");
    harness.tap("btnRight");
    EXPECT_EQ(Localization::getInstance()->currentLocale, "ru");
    EXPECT_EQ(languagePicture(), "Interface/Settings/ru.png");
    harness.tap("btnRight");
    EXPECT_EQ(Localization::getInstance()->currentLocale, "en");
    EXPECT_EQ(languagePicture(), "Interface/Settings/en.png");
    harness.tap("btnLeft");
    EXPECT_EQ(Localization::getInstance()->currentLocale, "ru");
    // The fallback is no language, so this holds only if the tap really wrote the choice.
    EXPECT_EQ(harness.settings().getString("saved_locale", ""), "ru");
}

TEST_F(SettingPopupTest, EachBattleFeedbackSwitchTurnsItsOwnSettingOffAndOn) {
    const std::vector<std::pair<std::string, const char*>> switches = {
        {"btnHitFlash", BattleFeel::hitFlashKey},
        {"btnKillEffect", BattleFeel::killEffectKey},
        {"btnBattleSounds", BattleFeel::feedbackSoundsKey}};
    for (const auto& [button, key] : switches) {
        EXPECT_TRUE(bright(button)) << button;
        harness.tap(button);
        EXPECT_FALSE(bright(button)) << button;
        EXPECT_FALSE(BattleFeel::isOn(key)) << key;
        // With one switch off, all three settings are read: after btnKillEffect is tapped, the hit
        // flash and the sounds must still be on and only the kill effect off. This counts on the
        // second tap below, which turns the switch on again before the next one has its turn.
        for (const auto& [other, otherKey] : switches) {
            EXPECT_EQ(BattleFeel::isOn(otherKey), other != button) << other;
        }
        harness.tap(button);
        EXPECT_TRUE(bright(button)) << button;
        EXPECT_TRUE(BattleFeel::isOn(key)) << key;
    }
}

TEST_F(SettingPopupTest, TheAccessibilitySwitchesLeaveTheGameAsItWasUntilTouchedAndAreStoredAtEachTouch) {
    using Settings = AccessibilitySettings;
    // One row ties together the button, its key in the store, the function the game reads the
    // setting with, and the value expected before a touch.
    struct Switch {
        std::string button;
        const char* key;
        bool (*read)();
        bool byDefault;
    };
    const Switch switches[] = {
        {"btnColourSafe", Settings::colourSafeKey, Settings::colourSafePalette, false},
        {"btnScreenShake", Settings::screenShakeKey, Settings::screenShake, true},
        {"btnReducedFlashing", Settings::reducedFlashingKey, Settings::reducedFlashing, false}};
    for (const Switch& s : switches) {
        EXPECT_EQ(bright(s.button), s.byDefault) << s.button;
        EXPECT_EQ(s.read(), s.byDefault) << s.button;
        harness.tap(s.button);
        EXPECT_EQ(bright(s.button), !s.byDefault) << s.button;
        // The default is passed as the fallback while the opposite is expected, so a tap that
        // changed the button but stored nothing would fail here.
        EXPECT_EQ(harness.settings().getBool(s.key, s.byDefault), !s.byDefault) << s.key;
        harness.tap(s.button);
        EXPECT_EQ(s.read(), s.byDefault) << s.button;
    }
}

TEST_F(SettingPopupTest, TheTextSizeStepsRoundItsThreeValuesAndGrowsEveryTextOnScreenAtOnce) {
    // Both heights are taken at 100 % before the first tap; they are the base that each later size
    // is multiplied from.
    const float soundHeight = harness.find("labelSound").contentSize().height;
    const float playHeight = harness.findAs<engine::Button>("btnPlay").titleLabel().contentSize().height;
    EXPECT_EQ(harness.text("btnTextScale"), "100 %");
    // The popup opens at 100, so three taps give 125, 150 and then 100 again, which checks the
    // wrap as well as the steps. At 125 the factor is 1.25, and a label 40 high must become 50
    // high.
    for (const int percent : {125, 150, 100}) {
        harness.tap("btnTextScale");
        EXPECT_EQ(harness.text("btnTextScale"), std::to_string(percent) + " %");
        EXPECT_EQ(harness.settings().getInt(AccessibilitySettings::textScaleKey, 0), percent);
        const float factor = static_cast<float>(percent) / 100;
        EXPECT_FLOAT_EQ(harness.find("labelSound").contentSize().height, soundHeight * factor) << percent;
        EXPECT_FLOAT_EQ(harness.findAs<engine::Button>("btnPlay").titleLabel().contentSize().height,
                        playHeight * factor)
            << "the menu behind the popup too, at " << percent;
    }
    // Written past the popup, straight into the store: a percentage the button can't produce is
    // read as 100 and not used as it stands.
    harness.settings().setInt(AccessibilitySettings::textScaleKey, 130); // not one of the steps
    EXPECT_EQ(AccessibilitySettings::textScalePercent(), 100);
}

TEST_F(SettingPopupTest, TheSwitchesAreStoredAtEachTouchAndMusicOffStopsTheMenuMusicAtOnce) {
    ASSERT_TRUE(SoundHelper::getInstance()->isSoundOn());
    EXPECT_TRUE(bright("btnSound"));
    harness.tap("btnSound");
    EXPECT_FALSE(bright("btnSound"));
    EXPECT_FALSE(SoundHelper::getInstance()->isSoundOn());
    // The fallback is the opposite of the expected value, here and after the second tap, so a
    // missing key can't pass for a stored one.
    EXPECT_FALSE(harness.settings().getBool("sound_state_preferences", true));
    harness.tap("btnSound");
    EXPECT_TRUE(bright("btnSound"));
    EXPECT_TRUE(SoundHelper::getInstance()->isSoundOn());
    EXPECT_TRUE(harness.settings().getBool("sound_state_preferences", false));

    EXPECT_TRUE(audio->isMusicPlaying());
    harness.tap("btnMusic");
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_FALSE(bright("btnMusic"));
    harness.tap("btnMusic");
    EXPECT_TRUE(audio->isMusicPlaying());
    // Only part of the name is compared, so the music's folder and file type are free to change.
    EXPECT_NE(audio->currentMusic().find("ostr-menu"), std::string::npos);
}

TEST_F(SettingPopupTest, ClosingAfterALanguageChangeShowsANewMenuInItWithoutTheQuestion) {
    // Kept for its address alone; after the popup closes it is compared with the new scene and not
    // used to reach the old one.
    engine::Scene* oldMenu = &harness.scene();
    harness.tap("btnRight");
    harness.tap("btnClose");
    harness.stepFrames(1); // at once, no fade
    ASSERT_NE(&harness.scene(), oldMenu);
    ASSERT_NE(dynamic_cast<MainMenuScene*>(&harness.scene()), nullptr);
    EXPECT_EQ(harness.text("btnPlay"), "Играть");
    engine::Node& placeholder = harness.find("labelPlaceholder");
    // The picture is the placeholder's first child. The cast to a reference throws if that child
    // is not a sprite, which fails the test.
    EXPECT_EQ(dynamic_cast<engine::Sprite&>(*placeholder.children().front()).picture(),
              "Interface/MainMenu/ru.png");
    EXPECT_EQ(findNodeByName(&harness.scene(), "SimplePopup"), nullptr);
    EXPECT_EQ(navigator.current(), Navigation::Screen::Menu);
}

} // namespace

TEST_F(SettingPopupTest, KeysMoveTheFocusOverWhateverControlsItShowsAndPressTheFocusedOne) {
    using engine::InputAction;
    EXPECT_EQ(focusedName(), ""); // nothing until a key asks
    pressAction(InputAction::Next);
    EXPECT_EQ(focusedName(), "btnClose"); // reading order: rows from the top, left to right
    ASSERT_NE(harness.tryFind("focusRing"), nullptr);

    // A control added to the popup is reached; a hidden or disabled one is passed over; Next goes
    // round every control once, row by row, and Previous goes back round.
    auto* popup = dynamic_cast<Popup*>(findNodeByName(&harness.scene(), "SettingPopup")->parent());
    ASSERT_NE(popup, nullptr);
    // A control the popup knows nothing about beforehand. Its place under the other rows makes it
    // the last stop before the focus wraps round.
    auto added = std::make_unique<engine::Button>("Interface/UI/btn_close.png");
    added->setName("btnAdded");
    added->setAnchorPoint({0.5f, 0.5f});
    added->setPosition(960, 120); // under every row
    added->setClickCallback([] {});
    popup->getPopup()->addChild(std::move(added));
    harness.find("btnMusic").setVisible(false);
    harness.findAs<engine::Button>("btnLeft").setEnabled(false);
    std::vector<std::string> round;
    // The focus stands on btnClose, so the round begins with the control after it and ends with
    // btnClose itself. The limit of 30 presses ends the loop if the focus never comes back.
    for (int press = 0; press < 30 && (round.empty() || round.back() != "btnClose"); ++press) {
        pressAction(InputAction::Next);
        round.push_back(focusedName());
    }
    ASSERT_EQ(round.back(), "btnClose");
    // Gives the position of a control in the round, or the round's size when the focus did not
    // visit it; the checks below use that for the controls passed over.
    const auto at = [&round](const char* name) {
        return std::find(round.begin(), round.end(), name) - round.begin();
    };
    for (const char* passedOver : {"btnMusic", "btnLeft"}) {
        EXPECT_EQ(at(passedOver), static_cast<long>(round.size())) << passedOver;
    }
    EXPECT_LT(at("btnSound"), at("btnRight"));
    EXPECT_LT(at("btnRight"), at("btnHitFlash"));
    EXPECT_LT(at("btnHitFlash"), at("btnKillEffect"));
    // btnClose closes the round at index size - 1, so the control just before it is at size - 2:
    // in a round of 12, index 10.
    EXPECT_EQ(at("btnAdded"), static_cast<long>(round.size()) - 2); // the last row
    // A set drops repeated names, so equal sizes mean that no control had the focus twice.
    EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), round.size());
    pressAction(InputAction::Previous);
    EXPECT_EQ(focusedName(), "btnAdded");

    // Arrows go the nearest way, over what is disabled, and hold at the edge.
    pressAction(InputAction::Down);
    EXPECT_EQ(focusedName(), "btnAdded");
    while (focusedName() != "btnHitFlash") {
        pressAction(InputAction::Next);
    }
    pressAction(InputAction::Left);
    EXPECT_EQ(focusedName(), "btnHitFlash");
    pressAction(InputAction::Up);
    EXPECT_EQ(focusedName(), "btnSound");
    // Goes back down to btnHitFlash, so that Right has a neighbour in the same row to reach.
    pressAction(InputAction::Down);
    pressAction(InputAction::Right);
    EXPECT_EQ(focusedName(), "btnKillEffect");

    pressAction(InputAction::Confirm);
    EXPECT_FALSE(BattleFeel::isOn(BattleFeel::killEffectKey));
    EXPECT_EQ(focusedName(), "btnKillEffect"); // the focus stays for the next press

    // The stick steps once each time it goes past half way.
    for (const auto& [tilt, expected] : {std::pair{800, "btnSound"}, std::pair{1000, "btnSound"},
                                         std::pair{0, "btnSound"}, std::pair{-900, "btnHitFlash"}}) {
        // Traced from btnKillEffect: 800 passes half way and steps up to btnSound, 1000 is still
        // the same push and moves nothing, 0 lets the stick go, and -900 is a new push that steps
        // down to btnHitFlash.
        sendAction(InputAction::AimY, tilt);
        EXPECT_EQ(focusedName(), expected) << tilt;
    }

    // A touch hides the ring and takes its course.
    harness.tap("btnSound");
    // The popup is still there, so the touch went to the sound switch and closed nothing.
    EXPECT_NE(findNodeByName(&harness.scene(), "SettingPopup"), nullptr);
    EXPECT_EQ(focusedName(), "");
    EXPECT_EQ(harness.tryFind("focusRing"), nullptr);
}
