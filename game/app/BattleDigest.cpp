/*
 * Reduces the state of the running game to one hash per named part and puts the difference between
 * two such lists into words. `parts()` finds the current level and the stash through `GameCore`; a
 * helper for each part writes its fields into a text, and `hashOf` turns that text into a number.
 * Adding, dropping or reordering a field changes the hash, so digests recorded before such a
 * change no longer match.
 */
#include "game/app/BattleDigest.h"

#include "engine/base/SettingsStore.h"
#include "game/app/Fnv1a.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/data/Stash.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Floats by a fixed step, so that the text (and its hash) names the value the same way every time.
long long steps(float value, float perUnit) {
    // Multiplied in double, then rounded to the nearest whole number: 10.254 at 100 steps per unit
    // gives 1025, and so does 10.2541.
    return std::llround(static_cast<double>(value) * perUnit);
}

std::uint64_t hashOf(const std::ostringstream& text) {
    return Fnv1a::add(Fnv1a::start, text.str());
}

std::uint64_t heroes(const Level& level) {
    std::ostringstream text;
    for (const auto& [name, hero] : level.characters) {
        text << name << ' ' << hero->hp << ' ' << hero->bullets << ' ' << hero->weaponIndex << ' '
             << hero->dead << hero->selected << hero->inSuperAttack << '\n';
    }
    return hashOf(text);
}

std::uint64_t enemies(const Level& level) {
    std::ostringstream text;
    for (const auto& [id, enemy] : level.enemies) {
        // The spaces keep neighbouring numbers apart: without them 1 and 23 would hash like 12 and
        // 3.
        text << id << ' ' << enemy->name << ' ' << enemy->currentHp << ' ' << steps(enemy->position.x, 100)
             << ' ' << steps(enemy->position.y, 100) << ' ' << enemy->dead << '\n';
    }
    return hashOf(text);
}

std::uint64_t battle(const Level& level) {
    std::ostringstream text;
    text << level.info.name << ' ' << steps(level.levelClock, 1000) << ' ' << level.score << ' '
         << level.waveIndex << ' ' << level.allWavesSpawned << level.bossDestroyed << level.levelWon;
    return hashOf(text);
}

std::uint64_t balances(const Stash& stash) {
    std::ostringstream text;
    text << stash.gold << ' ' << stash.money << ' ' << stash.energy << ' ' << stash.goldX2Uses << ' '
         << stash.damageBonusUses << ' ' << stash.energyBonusActive << '\n';
    for (const auto& [item, count] : stash.superAttackItems) {
        text << item << ' ' << count << '\n';
    }
    return hashOf(text);
}

std::uint64_t progress() {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    std::ostringstream text;
    for (const std::string& key : store.keysWithPrefix("")) {
        text << key << '=' << store.getString(key, "") << '\n';
    }
    return hashOf(text);
}

} // namespace

DigestParts BattleDigest::parts() {
    GameCore* core = GameCore::getInstance();
    const Level* level = core->levelManager ? core->levelManager->level.get() : nullptr;
    // This is also the hash of an empty text, so a level without enemies gives the same "enemies"
    // value as no level at all.
    const std::uint64_t none = Fnv1a::start;
    return {{"heroes", level ? heroes(*level) : none},
            {"enemies", level ? enemies(*level) : none},
            {"battle", level ? battle(*level) : none},
            {"balances", core->stash ? balances(*core->stash) : none},
            {"progress", progress()}};
}

std::string BattleDigest::differences(const DigestParts& recorded, const DigestParts& replayed) {
    std::vector<std::string> names;
    for (const auto& part : recorded) {
        // Compares name and hash together, so a changed hash and a part missing from `replayed`
        // both count.
        if (std::find(replayed.begin(), replayed.end(), part) == replayed.end()) {
            names.push_back(part.first);
        }
    }
    // Only the parts that `recorded` lacks are added here; a changed hash was already found above.
    for (const auto& [name, hash] : replayed) {
        const bool known = std::any_of(recorded.begin(), recorded.end(),
                                       [&name = name](const auto& part) { return part.first == name; });
        if (!known) {
            names.push_back(name);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names become "heroes, enemies and balances"; with two, the second takes " and " at
        // once.
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    // These two names are singular words; the others are plurals and take "differ" even alone.
    const bool one = names.size() == 1 && (names[0] == "battle" || names[0] == "progress");
    return text.empty() ? text : text + (one ? " differs" : " differ");
}
