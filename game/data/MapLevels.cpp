/*
 * Turns the map catalog into groups of levels, checks them against the enemy catalog, and then
 * works out from the saved wins which levels are open. Parsing and checking fill a cache shared by
 * all instances; each instance takes its own copy and marks wins and openings only there. Openings
 * spread one step at a time: every won level opens itself and the levels its way names, in
 * whichever group they sit.
 */
#include "game/data/MapLevels.h"

#include "engine/base/AssetFiles.h"
#include "game/core/CatalogError.h"
#include "game/data/CatalogAsset.h"
#include "game/data/LevelProgress.h"

namespace {

constexpr int backgroundCount = 3;
const std::string mapFile = "level_map.json";
const std::string enemyFile = "enemies.json";
// How a wave's kind numbers and a level's boss number name their records in the enemy catalog.
const std::string enemyPrefix = "enemy-";
const std::string bossPrefix = "boss-";

using Groups = std::vector<std::map<std::string, levelInfoStuct>>;

} // namespace

MapLevels::MapLevels() {
    // The order matters: openings are worked out from the completion flags that loading sets.
    loadMapData();
    updateLevelsAvailable();
}

// A repeated call replaces the groups, so openings beyond the first level are lost until
// updateLevelsAvailable runs again.
void MapLevels::loadMapData() {
    // A battle's end and every visit of the map build a MapLevels: the catalog is parsed and checked
    // once per asset root, and only the progress is joined each time.
    static Groups parsed;
    static std::size_t parsedForRoot = 0;
    if (parsed.empty() || parsedForRoot != engine::AssetFiles::sharedRootVersion()) {
        // If parsing throws, neither the cache nor its root version has changed, so the next call
        // tries again.
        parsed = MapLevels::parseGroups();
        parsedForRoot = engine::AssetFiles::sharedRootVersion();
    }
    // A copy, so that the flags set below never reach the cache.
    groups = parsed;
    for (auto& group : groups) {
        for (auto& [name, level] : group) {
            level.complete = LevelProgress::isComplete(name);
        }
    }
    if (!groups.empty() && !groups.front().empty()) {
        groups.front().begin()->second.available = true;
    }
}

std::vector<std::map<std::string, levelInfoStuct>> MapLevels::parseGroups() {
    std::vector<std::map<std::string, levelInfoStuct>> groups;
    // Shared by all levels of this parse, so the enemy catalog is read at most once for the whole
    // map.
    std::set<std::string> enemyKinds;
    const CatalogAsset catalog(mapFile);
    const CatalogValue root = catalog.root();
    for (const std::string& groupName : root.memberNames()) {
        // Taken before the group is added, so the backgrounds run 1, 2, 3 and then 1 again for the
        // fourth group.
        const int background = static_cast<int>(groups.size()) % backgroundCount + 1;
        std::map<std::string, levelInfoStuct>& group = groups.emplace_back();
        for (const CatalogValue& record : root.member(groupName).records()) {
            levelInfoStuct level = parseItemLevel(record);
            // Checked before it is stored: one bad level refuses the whole map.
            checkLevel(level, enemyKinds);
            level.background = background;
            group.emplace(level.name, std::move(level)); // the first record of a name wins
        }
    }
    return groups;
}

levelInfoStuct MapLevels::parseItemLevel(const CatalogValue& record) {
    levelInfoStuct level;
    level.name = record.member("name").text();
    level.number = record.member("number").integer();
    level.way = record.member("way").texts();
    level.isBonus = record.member("isBonus").boolean();
    level.boss = record.member("boss").integer();
    level.isBoss = level.boss != 0;
    level.hardValue = record.member("hardValue").number();
    level.waves = parseWaves(record.member("waves"));
    level.characters = record.member("characters").integers();
    return level;
}

std::vector<std::vector<int>> MapLevels::parseWaves(const CatalogValue& waves) {
    // K members give the waves "wave1" to "waveK", whatever the members are called; an absent one is
    // an empty wave.
    const std::size_t count = waves.memberNames().size();
    std::vector<std::vector<int>> result;
    // With the members "wave1" and "wave3" the count is 2, which gives the list of "wave1"
    // followed by an empty wave.
    for (std::size_t n = 1; n <= count; ++n) {
        result.push_back(waves.member("wave" + std::to_string(n)).integers());
    }
    return result;
}

void MapLevels::checkLevel(const levelInfoStuct& level, std::set<std::string>& enemyKinds) {
    // The limit itself is allowed: 30 waves pass and 31 are refused.
    if (static_cast<int>(level.waves.size()) > maxWavesPerLevel) {
        throw CatalogError(mapFile, level.name + " has " + std::to_string(level.waves.size()) +
                                        " waves, more than " + std::to_string(maxWavesPerLevel));
    }
    for (std::size_t i = 0; i < level.waves.size(); ++i) {
        const std::string wave = level.name + ", wave " + std::to_string(i + 1);
        if (static_cast<int>(level.waves[i].size()) > maxEnemiesPerWave) {
            throw CatalogError(mapFile, wave + " has " + std::to_string(level.waves[i].size()) +
                                            " enemies, more than " + std::to_string(maxEnemiesPerWave));
        }
        for (const int kind : level.waves[i]) {
            // A kind number of 3 is looked up as "enemy-3".
            checkKind(wave, enemyPrefix + std::to_string(kind), enemyKinds);
        }
    }
    if (level.boss != 0) {
        checkKind(level.name + "'s boss", bossPrefix + std::to_string(level.boss), enemyKinds);
    }
}

void MapLevels::checkKind(const std::string& where, const std::string& kind,
                          std::set<std::string>& enemyKinds) {
    // Emptiness stands for "not read yet". A catalog that yields no names leaves the set empty,
    // but then the lookup below throws, so it is not read a second time.
    if (enemyKinds.empty()) {
        // Held in a local because the values read in the loops are views into it.
        const CatalogAsset catalog(enemyFile);
        for (const char* array : {"enemies", "bosses"}) {
            for (const CatalogValue& record : catalog.root().member(array).elements()) {
                enemyKinds.insert(record.member("name").text());
            }
        }
    }
    if (enemyKinds.count(kind) == 0) {
        throw CatalogError(mapFile, where + ": " + enemyFile + " has no \"" + kind + "\"");
    }
}

void MapLevels::setLevelAvailable(const std::string& name) {
    for (auto& group : groups) {
        const auto found = group.find(name);
        if (found == group.end()) {
            continue;
        }
        found->second.available = true;
        if (found->second.complete) {
            // Goes one step only: a won level further along the way opens its own successors when
            // updateLevelsAvailable reaches it.
            for (const std::string& next : found->second.way) {
                setAvailableEverywhere(next);
            }
        }
    }
}

void MapLevels::setAvailableEverywhere(const std::string& name) {
    // A way may lead into another group, so all groups are searched; a name found in none is
    // ignored.
    for (auto& group : groups) {
        const auto found = group.find(name);
        if (found != group.end()) {
            found->second.available = true;
        }
    }
}

void MapLevels::updateLevelsAvailable() {
    if (groups.empty() || groups.front().empty()) {
        return;
    }
    // The fallback when no win below qualifies: the first level of the first group.
    lastCompleteLevel = groups.front().begin()->first;
    for (const auto& group : groups) {
        if (group.empty()) {
            continue;
        }
        // Starts afresh for each group, so a qualifying win in a later group replaces one from an
        // earlier group, even if its number is lower.
        int best = group.begin()->second.number;
        for (const auto& [name, level] : group) {
            if (!level.complete) {
                continue;
            }
            // Only sets flags in the maps being walked and adds or removes no entries, so the
            // iteration stays valid.
            setLevelAvailable(name);
            if (level.number > best) {
                best = level.number;
                lastCompleteLevel = name;
            }
        }
    }
}

levelInfoStuct MapLevels::getNextLevel(int number) const {
    for (const auto& group : groups) {
        for (const auto& [name, level] : group) {
            // The first match is returned, not the lowest number: for levels numbered 1, 2, 3 in
            // name order, 1 gives level 2. The result is a copy and may be a level that is not
            // open yet.
            if (level.number > number) {
                return level;
            }
        }
    }
    return levelInfoStuct();
}
