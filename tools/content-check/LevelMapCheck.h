#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class ContentCatalogs;
class ContentReport;
class RecordFields;

// The campaign of "level_map.json": every level reachable from the first along the ways, names in
// the order of play within a group, waves that the respawn rules can play to the end (bosses,
// bonus galleries), and the heroes the training lessons expect.
class LevelMapCheck {
public:
    void run(const ContentCatalogs& catalogs, ContentReport& report);

private:
    struct Level {
        std::string group;
        std::string name;
        int number = 0;
        std::vector<std::string> way;
        bool isBonus = false;
        int boss = 0;
        std::vector<std::vector<int>> waves;
        std::vector<int> characters;
    };

    static Level read(const std::string& group, const RecordFields& fields);
    static std::vector<std::vector<int>> readWaves(const RecordFields& fields);
    void checkNames(ContentReport& report) const;
    void checkNumbers(ContentReport& report) const;
    void checkNameOrder(ContentReport& report) const;
    void checkReachable(ContentReport& report) const;
    void checkHeroesStay(ContentReport& report) const;
    void checkEveryEnemyPlays(ContentReport& report) const;
    void checkWaves(const Level& level, ContentReport& report) const;
    void checkBoss(const Level& level, ContentReport& report) const;
    void checkBonus(const Level& level, ContentReport& report) const;
    void checkHeroes(const Level& level, ContentReport& report) const;

    std::vector<Level> levels_;
    std::map<std::string, const Level*> byName_;
    std::set<std::string> heroNames_;
};
