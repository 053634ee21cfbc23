#pragma once

#include "engine/base/Geometry.h"

#include <string>

class GameScene;

namespace engine {
class Node;
}

// The arrows of the training levels: each points at what the player should touch next, and while it
// is shown its flag on the scene blocks the other input.
class TrainingArrows {
public:
    static constexpr const char* arrowName = "arrow";

    explicit TrainingArrows(GameScene& scene) : scene_(scene) {}

    // A bobbing arrow added to `parent` at `position`.
    engine::Node* addArrow(engine::Node& parent, engine::Vec2 position);

    void onArrowByCharacter();
    void onClearArrowByCharacter();
    void onArrowBySa(const std::string& hero);
    void onArrowByEnemy(long id);
    void onClearArrowByEnemy(long id);
    void onArrowByMine();
    void onClearArrowByMine();

private:
    engine::Node* arrowSlot() const;

    GameScene& scene_;
};
