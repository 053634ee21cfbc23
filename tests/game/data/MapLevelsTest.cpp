/*
 * Checks how the level map is read from the catalogs, which levels it opens, how it finds the last
 * and the next level, and which maps it refuses. A map takes the asset root and the saved wins as
 * they are when it is built, so tests choose the fixtures and record wins first and construct
 * MapLevels afterwards. The limit tests write their own catalogs to a temporary folder and compare
 * the refusal text, where an empty text stands for a map that loaded.
 */
#include "game/data/MapLevels.h"

#include "DataTest.h"
#include "game/core/CatalogError.h"
#include "game/data/LevelProgress.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

class MapLevelsTest : public DataTest {
protected:
    // Gathers the open levels of all groups into one set, so the tests compare which levels are
    // open and not the group or order they stand in.
    static std::set<std::string> available(const MapLevels& map) {
        std::set<std::string> names;
        for (const auto& group : map.groups) {
            for (const auto& [name, level] : group) {
                if (level.available) {
                    names.insert(name);
                }
            }
        }
        return names;
    }

    // Wins go to the settings store and stay there for the rest of the test, so later calls add to
    // earlier ones.
    static void win(std::initializer_list<const char*> levels) {
        for (const char* level : levels) {
            LevelProgress::saveComplete(level);
        }
    }
};

TEST_F(MapLevelsTest, ReadsGroupsInNameOrderAndLevelsByNameWithTheirRecords) {
    const MapLevels map;
    ASSERT_EQ(map.groups.size(), 2u);
    std::vector<std::string> firstGroup;
    for (const auto& [name, level] : map.groups[0]) {
        firstGroup.push_back(name);
    }
    // Names compare as text, which puts level_10 between level_1 and level_2.
    EXPECT_EQ(firstGroup, (std::vector<std::string>{"level_1", "level_10", "level_2", "level_3", "level_4"}));
    EXPECT_EQ(map.groups[0].at("level_2").number, 2) << "the first record of a name wins";

    const levelInfoStuct& first = map.groups[0].at("level_1");
    EXPECT_EQ(first.way, (std::vector<std::string>{"level_2", "level_3"}));
    EXPECT_EQ(first.hardValue, 1.5f);
    EXPECT_EQ(first.characters, (std::vector<int>{1, 2}));
    EXPECT_EQ(first.waves, (std::vector<std::vector<int>>{{1, 1, 2}, {}})) << "wave1 and an absent wave2";
    EXPECT_FALSE(first.isBonus || first.isBoss || first.complete || first.hard);

    EXPECT_TRUE(map.groups[0].at("level_2").isBoss);
    EXPECT_EQ(map.groups[0].at("level_2").boss, 2);
    EXPECT_TRUE(map.groups[0].at("level_3").isBonus);
    EXPECT_TRUE(map.groups[0].at("level_3").waves.empty());
    EXPECT_EQ(map.groups[0].at("level_3").background, 1);
    EXPECT_EQ(map.groups[1].at("level_11").background, 2);
    EXPECT_EQ(map.groups[1].size(), 2u) << "a group given as an object";
}

TEST_F(MapLevelsTest, AFreshInstallOpensOnlyTheFirstLevel) {
    const MapLevels map;
    EXPECT_EQ(available(map), (std::set<std::string>{"level_1"}));
    EXPECT_EQ(map.lastCompleteLevel, "level_1");
}

TEST_F(MapLevelsTest, WonLevelsOpenThemselvesAndTheirWays) {
    win({"level_1"});
    EXPECT_EQ(available(MapLevels()), (std::set<std::string>{"level_1", "level_2", "level_3"}));

    // With level_1 won before, these two wins bring in level_10 itself and, by the ways, level_4
    // and level_11.
    win({"level_2", "level_10"}); // level_10 is neither first nor on a way from a won level
    const MapLevels map;
    EXPECT_EQ(available(map),
              (std::set<std::string>{"level_1", "level_2", "level_3", "level_4", "level_10", "level_11"}));
    EXPECT_TRUE(map.groups[0].at("level_10").complete);
}

TEST_F(MapLevelsTest, LastCompleteLevelIsTheHighestWonAboveItsGroupsFirstInTheLastSuchGroup) {
    struct Case {
        std::initializer_list<const char*> won;
        const char* last;
    };
    // Each case adds to the wins before it.
    const Case cases[] = {
        {{"level_1"}, "level_1"},                             // not above its group's first level
        {{"level_3"}, "level_3"},   {{"level_2"}, "level_3"}, // lower than a win already seen
        {{"level_11"}, "level_3"},                            // the second group's first level
        {{"level_12"}, "level_12"},
    };
    // A group without a qualifying win leaves the earlier answer standing: level_11 keeps level_3,
    // and only level_12 replaces it.
    for (const Case& c : cases) {
        win(c.won);
        EXPECT_EQ(MapLevels().lastCompleteLevel, c.last) << *c.won.begin();
    }
}

TEST_F(MapLevelsTest, NextLevelFollowsNameOrderNotNumberOrder) {
    const MapLevels map;
    // The answers fit a walk in name order that stops at the first number above the given one.
    // After 1 that is level_10, met before level_2; after 10 the rest of the first group is lower,
    // so the second group's level_11 follows.
    const std::pair<int, const char*> cases[] = {
        {0, "level_1"}, {1, "level_10"}, {10, "level_11"}, {11, "level_12"}};
    for (const auto& [number, next] : cases) {
        EXPECT_EQ(map.getNextLevel(number).name, next) << number;
    }
    // Past the last level the result is a blank record, to be told by its empty name.
    const levelInfoStuct none = map.getNextLevel(12);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.number, 0);
}

TEST_F(MapLevelsTest, AnEmptyMapHasNoGroupsAndNothingToScrollTo) {
    useFixtures("empty");
    const MapLevels map;
    EXPECT_TRUE(map.groups.empty());
    EXPECT_EQ(map.lastCompleteLevel, "");
    EXPECT_EQ(map.getNextLevel(0).name, "");
}

namespace {

// A JSON list of `count` enemies of kind 1, which the test's enemy catalog has, so only the size
// can be refused: kinds(3) gives [1,1,1].
std::string kinds(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += i == 0 ? "1" : ",1";
    }
    return "[" + list + "]";
}

// Waves are numbered from 1: waves(2, 1) gives {"wave1":[1],"wave2":[1]}.
std::string waves(int count, int enemies) {
    std::string members;
    for (int i = 1; i <= count; ++i) {
        members += (i == 1 ? "\"wave" : ",\"wave") + std::to_string(i) + "\":" + kinds(enemies);
    }
    return "{" + members + "}";
}

struct MapCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::string level;   // the one chapter's one record
    std::string refusal; // empty: the map loads
};

class MapLevelsLimitTest : public DataTest, public ::testing::WithParamInterface<MapCase> {
protected:
    void TearDown() override {
        std::filesystem::remove_all(folder);
        DataTest::TearDown();
    }

    // The process id keeps test processes running side by side out of each other's files; cases
    // within one process share the path, so TearDown empties it after each.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ostrevan-map-" + std::to_string(::getpid()));
};

} // namespace

// A kind the enemy catalog lacks would stop the battle when its wave comes, and a wave or a level too
// large would stall it: such a map is refused at load, naming the level.
TEST_P(MapLevelsLimitTest, AMapNamingAMissingKindOrLargerThanABattleHoldsIsRefusedNamingTheLevel) {
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the map reads it.
    std::ofstream(folder / "enemies.json")
        << R"({"enemies": [{"name": "enemy-1"}, {"name": "enemy-2"}], "bosses": [{"name": "boss-1"}]})";
    std::ofstream(folder / "level_map.json") << "{\"chapter\": [" << GetParam().level << "]}";
    engine::AssetFiles::setSharedRoot(folder.string());
    std::string refusal;
    try {
        const MapLevels map;
        EXPECT_EQ(map.groups.front().size(), 1u);
    } catch (const CatalogError& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal, GetParam().refusal);
}

// The accepted case sits exactly on both limits, 30 waves of 60 enemies, and the refused ones are
// a single step over, 61 and 31.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapLevelsLimitTest,
    ::testing::Values(
        MapCase{"unknownEnemy", R"({"name": "level_1", "waves": {"wave1": [1], "wave2": [2, 9]}})",
                R"(level_map.json: level_1, wave 2: enemies.json has no "enemy-9")"},
        MapCase{"unknownBoss", R"({"name": "level_3", "boss": 4, "waves": {"wave1": [1]}})",
                R"(level_map.json: level_3's boss: enemies.json has no "boss-4")"},
        MapCase{"largestBattle", R"({"name": "level_5", "boss": 1, "waves": )" + waves(30, 60) + "}", ""},
        MapCase{"hugeWave", R"({"name": "level_2", "waves": )" + waves(1, 61) + "}",
                "level_map.json: level_2, wave 1 has 61 enemies, more than 60"},
        MapCase{"tooManyWaves", R"({"name": "level_4", "waves": )" + waves(31, 1) + "}",
                "level_map.json: level_4 has 31 waves, more than 30"}),
    [](const auto& info) { return info.param.name; });
