/*
 * Builds the settings dialog and wires its controls once, in the constructor. The dialog keeps no
 * copy of any setting: a switch handler flips the value in the service that holds it and returns
 * what the service then reports. Language changes touch only the picture here, and the close
 * button leaves through the navigation to the menu.
 */
#include "game/screens/SettingPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/battle/scene/BattleFeel.h"
#include "game/battle/scene/BattlePopupActions.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/Localization.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"

SettingPopup* SettingPopup::open(engine::Node* parent) {
    return openOwnedByPopup<SettingPopup>(parent);
}

SettingPopup::SettingPopup(engine::Node* parent) {
    // No callbacks are passed, since the buttons are wired by name below. `popup` must be set
    // before setLocaleImage(), which searches its layout.
    popup = Popup::create("Popups/SettingPopup.csb", parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    engine::Node* layout = popup->getPopup();
    setLocaleImage(Localization::getInstance()->currentLocale);
    for (const char* name : {"btnClose", "btnSound", "btnMusic", "btnLeft", "btnRight"}) {
        localizeTitle(layout, name);
    }
    // The dialog's own captions, in the language it was opened in.
    for (const char* name : {"labelTitle", "labelSound", "labelMusic", "labelLanguage", "labelHitFlash",
                             "labelKillEffect", "labelBattleSounds", "labelAccessibility", "labelColourSafe",
                             "labelTextScale", "labelScreenShake", "labelReducedFlashing"}) {
        localizeText(layout, name);
    }
    wireSoundSwitches(layout);
    wireFeelSwitch(layout, "btnHitFlash", BattleFeel::hitFlashKey);
    wireFeelSwitch(layout, "btnKillEffect", BattleFeel::killEffectKey);
    wireFeelSwitch(layout, "btnBattleSounds", BattleFeel::feedbackSoundsKey);
    wireAccessibility(layout);
    // The locale calls return the code now in force, which picks the picture; captions already set
    // are not translated again.
    onClick(layout, "btnLeft", [this] { setLocaleImage(Localization::getInstance()->setPreviousLocale()); });
    onClick(layout, "btnRight", [this] { setLocaleImage(Localization::getInstance()->setNextLocale()); });
    onClick(layout, "btnClose", [this] {
        // The popup owns this controller, so nothing after hidePopup() uses a member; keep it that
        // way when adding steps.
        popup->hidePopup();
        Navigation::shared().go(Navigation::Screen::Menu, Navigation::Transition::AtOnce);
    });
    popup->showPopup();
}

void SettingPopup::wireFeelSwitch(engine::Node* layout, const char* button, const char* key) {
    // The click handler keeps `key` as a bare pointer, so it must outlive the dialog, as a string
    // constant does.
    wireSwitch(layout, button, BattleFeel::isOn(key), [key] {
        BattleFeel::setOn(key, !BattleFeel::isOn(key));
        // Read back after the change, so the switch shows the stored state and not an assumed one.
        return BattleFeel::isOn(key);
    });
}

void SettingPopup::wireAccessibility(engine::Node* layout) {
    using Settings = AccessibilitySettings;
    wireSwitch(layout, "btnColourSafe", Settings::colourSafePalette(), [] {
        Settings::setColourSafePalette(!Settings::colourSafePalette());
        return Settings::colourSafePalette();
    });
    wireSwitch(layout, "btnScreenShake", Settings::screenShake(), [] {
        Settings::setScreenShake(!Settings::screenShake());
        return Settings::screenShake();
    });
    wireSwitch(layout, "btnReducedFlashing", Settings::reducedFlashing(), [] {
        Settings::setReducedFlashing(!Settings::reducedFlashing());
        return Settings::reducedFlashing();
    });
    // This button steps through values instead of switching on and off, so it is wired by hand and
    // shows its value as the title.
    auto* textScale = findNodeByName<engine::Button>(layout, "btnTextScale");
    if (!textScale) {
        return;
    }
    textScale->setTitleText(percentTitle(Settings::textScalePercent()));
    onClick(layout, "btnTextScale", [textScale] {
        // The step returns the new percentage, so 125 gives "125 %". The scale is then applied to
        // the whole running scene, not just this layout.
        textScale->setTitleText(percentTitle(Settings::stepTextScale()));
        applyTextScale(engine::Stage::shared().runningScene());
    });
}

std::string SettingPopup::percentTitle(int percent) {
    return std::to_string(percent) + " %";
}

// The code is also the file name: "en" loads "Interface/Settings/en.png", so each selectable
// language needs such a picture. Call it only while `popup` is set.
void SettingPopup::setLocaleImage(const std::string& code) {
    if (auto* image = findNodeByName<engine::Sprite>(popup->getPopup(), "imageLang")) {
        image->setPicture("Interface/Settings/" + code + ".png");
    }
}
