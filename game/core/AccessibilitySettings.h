#pragma once

// The player's accessibility choices, kept in the settings store. Each is off (text at 100 %) until
// the player turns it on, so the game looks and plays as it always has; every reader asks the store
// again, so a change counts from the next time it is read.
class AccessibilitySettings {
public:
    static constexpr const char* colourSafeKey = "access_colour_safe";
    static constexpr const char* textScaleKey = "access_text_scale";
    static constexpr const char* screenShakeKey = "access_screen_shake";
    static constexpr const char* reducedFlashingKey = "access_reduced_flashing";
    // The text sizes the player steps through, in percent of the layouts' own sizes.
    static constexpr int textScales[] = {100, 125, 150};

    // Health bars and damage types told apart by shape and pattern as well as by colours that stay
    // distinct to red-green and blue-yellow colour blindness.
    static bool colourSafePalette();
    static void setColourSafePalette(bool on);

    // One of textScales; anything else in the store reads as 100.
    static int textScalePercent();
    // The next of textScales after the current one, round to the first; stored, and returned.
    static int stepTextScale();

    static bool screenShake();
    static void setScreenShake(bool on);

    // No tints that flash on a hit, a kill or a super attack, no blinking colours.
    static bool reducedFlashing();
    static void setReducedFlashing(bool on);
};
