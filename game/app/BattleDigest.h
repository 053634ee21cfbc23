#pragma once

#include "game/app/ReplayFile.h"

#include <string>

// Fingerprints of the game's state, one per part, for a replay's checks:
// - heroes: each hero's hit points, rounds, weapon, and whether it is down, selected or casting;
// - enemies: each enemy's kind, hit points, position (to 1/100 point) and whether it is down;
// - battle: the level, its clock (to 1/1000 s), score, waves spawned, boss and win;
// - balances: gold, money, energy, the bonuses' uses and the super-attack items;
// - progress: every key and value of the settings store (what the next launch would find).
// The battle parts are of the level last played (empty before the first).
namespace BattleDigest {

DigestParts parts();
// "enemies differ", "heroes and balances differ", "battle differs": the parts whose hashes differ
// (empty when none do), in the order of `recorded`; a part only one side has differs.
std::string differences(const DigestParts& recorded, const DigestParts& replayed);

} // namespace BattleDigest
