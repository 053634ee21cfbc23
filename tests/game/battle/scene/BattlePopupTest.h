#pragma once

#include "tests/game/screens/ScreenTest.h"

#include <string>

// The screens' running scene (assets, texts, layout values, recorded clicks, sandbox services that
// approve) with the few checks the battle's dialogs share.
class BattlePopupTest : public ScreenTest {
protected:
    // A popup is open while its layout's root is on the scene.
    bool isOpen(const std::string& popupName) const { return harness.tryFind(popupName) != nullptr; }
    // Lets the popup's fade-in end and any removed node go.
    void settle() { harness.stepSeconds(0.5f); }
};
