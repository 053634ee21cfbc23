#pragma once

#include "engine/scene/Scene.h"

// The first scene: its animated layout for 3 seconds, then the main menu. Its first frame creates the
// game core, and with it every catalog and the player's stash.
class SplashScene : public engine::Scene {
public:
    static constexpr float showSeconds = 3.0f;

    SplashScene();
    ~SplashScene() override;

    void update(float dt) override;

private:
    void onTimerEnd();

    int timerId = -1; // the 3-second timer in the timer registry
};
