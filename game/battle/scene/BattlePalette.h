#pragma once

#include <string>
#include <vector>

namespace engine {
class LoadingBar;
}

// How the battle tells the heroes' health from the enemies' and one damage type from another. The
// usual palette is the layouts' own green and red bars. The player's colour-blind-safe palette draws
// hero health plain blue and enemy health vermilion with dark stripes, and marks every health bar
// with its damage type as a shape (bullet round, blade a triangle, stone a square, water a drop) in
// a colour of its own, so that neither hue nor pattern has to be told apart alone.
class BattlePalette {
public:
    static constexpr const char* markName = "damageTypeMark";

    // `damageType` is the hero's weapon's ("bullet", "blade", "stone", "water").
    static void dressHeroBar(engine::LoadingBar& bar, const std::string& damageType);
    // `damageType` is the one the enemy (or boss) takes more of.
    static void dressEnemyBar(engine::LoadingBar& bar, const std::string& damageType, bool boss);
    // The mark's picture; empty for an unknown type.
    static std::string markPicture(const std::string& damageType);
    // Every picture the dressing may put on a bar under the player's palette (none without it).
    static std::vector<std::string> pictures();

private:
    static void dress(engine::LoadingBar& bar, const std::string& picture, const std::string& damageType);
};
