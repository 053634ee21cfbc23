#pragma once

#include "engine/base/Geometry.h"
#include "game/battle/scene/DroppedBonuses.h"

#include <cstdint>
#include <map>
#include <string>

class GameScene;

namespace engine {
class Node;
}

// The heads-up display of a battle: each hero's health, magazine and reload bars, the level
// progress, the super-attack buttons with the visual side of each super attack, and the bonuses
// dropped on the field.
class BattleHud {
public:
    static constexpr int superAttackPrice = 2; // gold
    static constexpr const char* healBallName = "healBall";
    static constexpr const char* fissurePath = "Interface/Fissure/skeleton"; // drawn at scale 1
    static constexpr const char* healBallPath = "Interface/Weapons/WaterballSA/skeleton";

    explicit BattleHud(GameScene& scene) : scene_(scene) {}

    void updateHpCharacter(const std::string& hero, int percent);
    // Mode 1: reload progress; otherwise rounds left, and a full magazine (mode 2) ends the reload.
    void updateHolderCharacter(const std::string& hero, int value, int mode);
    void progressLevel(int percent);

    void updateProgressSuperAttack(const std::string& hero, int count);
    void superAttackReady(const std::string& hero);
    void applySuperAttack(const std::string& hero);
    void useSuperAttack(const std::string& hero);
    void beginSuperAttack(const std::string& hero);
    void endSuperAttack(const std::string& hero);
    void healCharacter(const std::string& hero);
    void showPopupSuperAttack();

    void dropBonus(engine::Vec2 point, const std::string& name);
    void dropTrainingBonus(engine::Vec2 point, const std::string& hero);
    // Bonuses that have lain their lifetime, by the wall clock, go at the next update.
    void expireBonuses();
    // The health of the boss on the field as a bar with its name under the level progress.
    void showBossHealth(long id, int percent);
    void hideBossHealth(long id);
    // Forgets the counts shown on the super-attack buttons (a new run).
    void reset() { shownCounts_.clear(); }

private:
    engine::Node* landBonus(engine::Vec2 point, int digit);
    // The collected bonus's picture flies to the hero's super-attack count.
    void flyToCounter(engine::Node& bonus, const std::string& hero);
    engine::Node* saControl(const std::string& hero, const std::string& name) const;
    engine::Node* slotControl(const std::string& hero, const std::string& name) const;

    GameScene& scene_;
    std::map<std::string, int> shownCounts_;
    DroppedBonuses droppedBonuses_;
    long bossId_ = -1; // the boss the bar shows, -1 when none
};
