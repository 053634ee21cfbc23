#pragma once

#include "engine/scene/Scene.h"

#include <memory>

namespace engine {
class LoadingBar;
}

// Between the map (or the game over's next level) and a battle: a random loading picture, a hint and
// a bar that fills in 3 seconds while the battle backgrounds load, then the battle or the bonus
// gallery for the level the level manager has prepared.
class LoaderScene : public engine::Scene {
public:
    static constexpr float loadSeconds = 3.0f;
    static constexpr int loadingPictures = 4; // "Interface/LoadingScreens/1.png" to "4.png"

    static std::unique_ptr<LoaderScene> create(bool isBonus);
    ~LoaderScene() override;

    void update(float dt) override;

    // The loading picture shown, 1 to 4.
    int pictureNumber() const { return pictureNumber_; }

private:
    explicit LoaderScene(bool isBonus);
    void openBattle();

    bool isBonus;
    engine::LoadingBar* progressBar = nullptr; // "progressBar" of the layout
    int pictureNumber_ = 0;
    int timerId_ = -1; // kept only to end the timer with the scene
};
