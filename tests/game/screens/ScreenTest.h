#pragma once

#include "engine/audio/SilentAudioEngine.h"
#include "engine/platform/SandboxAnswer.h"
#include "engine/scene/InputBindings.h"
#include "engine/scene/Node.h"
#include "engine/testing/SceneHarness.h"
#include "game/app/GameCore.h"

#include <gtest/gtest.h>
#include <string>

// A running scene with the game's assets and texts, the layout values the main menu would set, a
// silent audio player that records the click sounds, and the sandbox video and store answering as
// told (approve unless a test says otherwise). The game's process-wide objects start as at a launch.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // Replaces the sandbox services and lets their start-up notifications arrive.
    void useServices(engine::SandboxAnswer video, engine::SandboxAnswer store);
    // The scene with the resource bar's controls of a scene layout.
    engine::Node& addResourceBar();

    void tapNode(engine::Node& node);
    // A touch on the control `name` inside `root`.
    void tapIn(engine::Node* root, const std::string& name);
    int clickSounds() const;
    // A bound key or button pressed and let go, delivered by the stage as from the shell; one frame.
    void pressAction(engine::InputAction action);
    // One action with its value (a stick's position), delivered by the stage; one frame.
    void sendAction(engine::InputAction action, int value);
    // The name of the control the focus ring is on; empty when none.
    static std::string focusedName();

    engine::SceneHarness harness;
    engine::SilentAudioEngine* audio = nullptr;
    GameCore* core = nullptr;
    Stash* stash = nullptr;
    engine::Scene* scene = nullptr;
};
