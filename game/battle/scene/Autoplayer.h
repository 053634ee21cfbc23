#pragma once

#include "engine/base/Geometry.h"
#include "game/battle/scene/BattlePlayer.h"

#include <string>
#include <vector>

class GameScene;

namespace engine {
class Node;
}

// Controls a decision looks for: the close buttons of open popups and the training arrows.
struct VisibleControls {
    std::vector<engine::Node*> closes; // each list breadth-first
    std::vector<engine::Node*> arrows;
};

// Plays a battle through the real scene, only by touches, as a patient player would: it closes
// information popups, follows the training arrows, collects bonuses, sets off the mine when an enemy
// walks onto it, uses super attacks when it has items, keeps a hero with rounds selected and holds
// its aim on the enemy closest to the wall. One `step` per frame.
class Autoplayer : public BattlePlayer {
public:
    explicit Autoplayer(GameScene& scene) : scene_(scene) {}

    void step(float dt) override;
    bool isFinished() const override;
    // One line: outcome, battle seconds, waves, reward and the heroes' hit points left.
    std::string summary() const override;

private:
    bool closeDialog(const std::vector<engine::Node*>& closes);
    bool followArrow(const std::vector<engine::Node*>& arrows);
    bool collectBonus();
    bool fireMine();
    bool useSuperAttack();
    bool chooseHero();
    void aim();
    void tap(engine::Node& control);
    void release();
    engine::Node* nearestEnemy() const;
    const VisibleControls& visibleControls();

    GameScene& scene_;
    bool holding_ = false;
    std::string selected_;
    float sinceSuperAttack_ = 0;
    float sinceAction_ = 0;
    float heldFor_ = 0; // seconds the current aim has been held
    VisibleControls controls_;
    unsigned long controlsVersion_ = 0; // the scene tree's version when controls_ was found
    bool controlsFound_ = false;
};
