#include "game/data/MapLevels.h"

#include "DataTest.h"
#include "game/data/LevelProgress.h"

#include <set>

class MapLevelsTest : public DataTest {
protected:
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
    for (const Case& c : cases) {
        win(c.won);
        EXPECT_EQ(MapLevels().lastCompleteLevel, c.last) << *c.won.begin();
    }
}

TEST_F(MapLevelsTest, NextLevelFollowsNameOrderNotNumberOrder) {
    const MapLevels map;
    const std::pair<int, const char*> cases[] = {
        {0, "level_1"}, {1, "level_10"}, {10, "level_11"}, {11, "level_12"}};
    for (const auto& [number, next] : cases) {
        EXPECT_EQ(map.getNextLevel(number).name, next) << number;
    }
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
