#pragma once

#include "game/data/levelInfoStuct.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CatalogValue;

// The campaign map ("level_map.json") joined with the saved progress: which levels exist, how they
// open one another, and which may be played. Built fresh by each user, so it always sees the progress
// as saved at that moment; it never writes progress itself. A map whose waves or bosses name a kind
// the enemy catalog ("enemies.json") does not have, or that is larger than a battle can hold, is
// refused with a CatalogError naming the level.
class MapLevels {
public:
    // A battle stays playable with this many enemies in one wave and this many waves in a level.
    static constexpr int maxEnemiesPerWave = 60;
    static constexpr int maxWavesPerLevel = 30;

    MapLevels();
    virtual ~MapLevels() = default;

    // Takes the groups (read once per process) with the saved progress, and opens the first level of
    // the first group.
    void loadMapData();
    // Opens the level and, once it is won, the levels of its way.
    void setLevelAvailable(const std::string& name);
    // Opens every won level and its way, and finds `lastCompleteLevel`.
    void updateLevelsAvailable();
    // The first level, in group order and then name order, numbered above `number`; an empty record
    // when there is none. Names are expected to sort in the order of play within a group.
    levelInfoStuct getNextLevel(int number) const;

    // Groups in the sorted order of their names, each ordered by level name.
    std::vector<std::map<std::string, levelInfoStuct>> groups;
    std::string lastCompleteLevel; // where the map scrolls to

private:
    static std::vector<std::map<std::string, levelInfoStuct>> parseGroups();
    static levelInfoStuct parseItemLevel(const CatalogValue& record);
    static std::vector<std::vector<int>> parseWaves(const CatalogValue& waves);
    // `enemyKinds` is read from the enemy catalog when the first level names a kind.
    static void checkLevel(const levelInfoStuct& level, std::set<std::string>& enemyKinds);
    static void checkKind(const std::string& where, const std::string& kind,
                          std::set<std::string>& enemyKinds);
    void setAvailableEverywhere(const std::string& name);
};
