/*
 * Reads and writes the accessibility choices straight through the shared settings store, with no
 * copy kept here. The defaults passed to the getters are what a player who has set nothing gets.
 */
#include "game/core/AccessibilitySettings.h"

#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <iterator>

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::shared();
}

} // namespace

bool AccessibilitySettings::colourSafePalette() {
    return store().getBool(colourSafeKey, false);
}

void AccessibilitySettings::setColourSafePalette(bool on) {
    store().setBool(colourSafeKey, on);
}

// Checks the stored number against textScales, so callers can rely on a listed size: 125 stays
// 125, a stored 130 reads as 100.
int AccessibilitySettings::textScalePercent() {
    const int stored = store().getInt(textScaleKey, textScales[0]);
    return std::find(std::begin(textScales), std::end(textScales), stored) != std::end(textScales)
               ? stored
               : textScales[0];
}

int AccessibilitySettings::stepTextScale() {
    // The search cannot miss, since textScalePercent returns a listed size; that makes `current +
    // 1` valid. 150 is last and wraps to 100, and a stored 130 counts as 100 and steps to 125.
    const int* current = std::find(std::begin(textScales), std::end(textScales), textScalePercent());
    const int* next = current + 1 == std::end(textScales) ? std::begin(textScales) : current + 1;
    store().setInt(textScaleKey, *next);
    return *next;
}

bool AccessibilitySettings::screenShake() {
    // True by default, unlike the other two switches: shaking goes on until it is turned off.
    return store().getBool(screenShakeKey, true);
}

void AccessibilitySettings::setScreenShake(bool on) {
    store().setBool(screenShakeKey, on);
}

bool AccessibilitySettings::reducedFlashing() {
    return store().getBool(reducedFlashingKey, false);
}

void AccessibilitySettings::setReducedFlashing(bool on) {
    store().setBool(reducedFlashingKey, on);
}
