#pragma once

#include "engine/audio/SilentAudioEngine.h"
#include "engine/testing/SceneHarness.h"
#include "game/core/GameCore.h"

#include <gtest/gtest.h>
#include <string>

// A running scene for the battle's dialogs: the game's assets and texts, the layout values the main
// menu would set, a silent audio player that records the click sounds, and the sandbox video
// approving at once. Each test runs in its own process, so the game's singletons start fresh.
class BattlePopupTest : public ::testing::Test {
protected:
    BattlePopupTest();
    ~BattlePopupTest() override;

    // The control and its popup are still on the scene.
    bool isOpen(const std::string& popupName) const { return harness.tryFind(popupName) != nullptr; }
    int clickSounds() const;
    // Lets the popup's fade-in end and any removed node go.
    void settle() { harness.stepSeconds(0.5f); }

    engine::SceneHarness harness;
    engine::SilentAudioEngine* audio = nullptr;
    GameCore* core = nullptr;
    Stash* stash = nullptr;
    engine::Scene* scene = nullptr;
};
