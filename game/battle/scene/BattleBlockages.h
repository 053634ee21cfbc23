#pragma once

#include "engine/base/Geometry.h"

#include <string>

class GameScene;

namespace engine {
class Node;
}

// The helpers bought in the shop, on the field: mines, spikes and slowing obstacles. Enemies that
// walk into one are reported to the level manager; the mine goes off when touched.
class BattleBlockages {
public:
    explicit BattleBlockages(GameScene& scene) : scene_(scene) {}

    void initBlockage(const std::string& name, int index, engine::Vec2 point);
    // Run on every position update of the enemy (`point` in field coordinates).
    void checkBlockageIntersect(long id, engine::Vec2 point);
    void activateMine(engine::Node& mine);

private:
    engine::Node& choosePlace() const;

    GameScene& scene_;
};
