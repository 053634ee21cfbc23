/*
 * Checks how the enemy catalog is read from fixture folders and turned into enemy objects. A test
 * first points the shared asset root at a folder and then constructs a factory, in that order,
 * because the constructor is what loads and validates the JSON. Lookups afterwards work on the
 * loaded records. Creation has three outcomes that callers must tell apart: an object, a null
 * pointer for a record that has no class, and an exception for a name without a record.
 */
#include "game/battle/model/EnemiesFactory.h"

#include "engine/base/AssetFiles.h"
#include "game/battle/model/EnemyBossKiborg.h"
#include "game/battle/model/EnemyBossMezzaran.h"
#include "game/battle/model/EnemyBossVorhalt.h"
#include "game/battle/model/EnemyClone.h"
#include "game/battle/model/EnemyCloneBomb.h"
#include "game/battle/model/EnemyCloneExso.h"
#include "game/battle/model/EnemyCloneRocket.h"
#include "game/battle/model/EnemyHardSoldier.h"
#include "game/battle/model/EnemyQuadroShield.h"
#include "game/battle/model/EnemyQuadroShot.h"
#include "game/battle/model/EnemyRobospider.h"
#include "game/battle/model/EnemyRobowheels.h"
#include "game/battle/model/EnemyShooter.h"
#include "game/battle/model/EnemySoldier.h"
#include "game/battle/model/EnemySoldierShield.h"
#include "game/core/CatalogError.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ::testing::HasSubstr;

void useFixtureAssets(const std::string& folder) {
    // The root is shared state that outlives a test, so each test sets it before building its
    // factory; otherwise it would read whatever folder the previous test left behind.
    engine::AssetFiles::setSharedRoot(std::string(OSTREVAN_TEST_FIXTURES) + "/" + folder);
}

template <class Kind> bool is(const std::shared_ptr<Enemy>& enemy) {
    // The cast gives false for a null enemy and also accepts classes derived from Kind, so true
    // means "is a Kind", not "is exactly that class".
    return dynamic_cast<Kind*>(enemy.get()) != nullptr;
}

TEST(EnemiesFactoryTest, MakesTheClassOfEachCatalogName) {
    useFixtureAssets("enemies");
    const EnemiesFactory factory;
    const std::pair<const char*, std::function<bool(const std::shared_ptr<Enemy>&)>> classes[] = {
        {"enemy-1", is<EnemySoldier>},       {"enemy-2", is<EnemyShooter>},
        {"enemy-3", is<EnemySoldierShield>}, {"enemy-4", is<EnemyHardSoldier>},
        {"enemy-5", is<EnemyClone>},         {"enemy-6", is<EnemyQuadroShot>},
        {"enemy-7", is<EnemyCloneExso>},     {"enemy-8", is<EnemyCloneBomb>},
        {"enemy-9", is<EnemyRobowheels>},    {"enemy-10", is<EnemyCloneRocket>},
        {"enemy-11", is<EnemyQuadroShield>}, {"enemy-12", is<EnemyRobospider>},
        {"boss-1", is<EnemyBossKiborg>},     {"boss-2", is<EnemyBossVorhalt>},
        {"boss-3", is<EnemyBossMezzaran>},
    };
    for (const auto& [name, isItsClass] : classes) {
        SCOPED_TRACE(name);
        const auto enemy = factory.createEnemyWithName(name, {1280, 720});
        // Ends the test on a null pointer, before the lines below dereference it.
        ASSERT_TRUE(enemy);
        EXPECT_TRUE(isItsClass(enemy));
        EXPECT_EQ(enemy->name, name);
        EXPECT_EQ(enemy->fieldSize, engine::Size(1280, 720));
        EXPECT_FALSE(EnemiesFactory::getAnimationNames(name).empty());
    }
    EXPECT_EQ(factory.createEnemyWithName("enemy-13"), nullptr); // in the catalog, but no class
    EXPECT_TRUE(EnemiesFactory::getAnimationNames("enemy-13").empty());
    // The fixture holds 16 records, but enemy-13 has no class and is not counted as a kind, which
    // leaves the 15 in the table above.
    EXPECT_EQ(EnemiesFactory::getKindNames().size(), 15u);
}

TEST(EnemiesFactoryTest, FirstRecordOfANameWinsAcrossBothArrays) {
    useFixtureAssets("enemies");
    const EnemiesFactory factory;
    // The name occurs in both arrays. The record met first is kept, and a later one does not
    // overwrite it.
    EXPECT_EQ(factory.getInfoByName("boss-2").title, "from enemies");
    EXPECT_EQ(factory.getInfoByName("enemy-1").hp, 60);
    EXPECT_EQ(factory.getInfoByName("boss-3").hp, 4000);
}

TEST(EnemiesFactoryTest, ReadsEveryMemberAndDefaultsTheMissingOnes) {
    useFixtureAssets("enemies");
    const EnemiesFactory factory;
    const enemyInfoStruct& full = factory.getInfoByName("enemy-1");
    EXPECT_EQ(full.title, "Soldier");
    EXPECT_FLOAT_EQ(full.movementSpeed, 0.9f);
    EXPECT_EQ(full.damage, 3);
    EXPECT_EQ(full.attackSpeed, 3);
    EXPECT_EQ(full.attackDistance, 800);
    EXPECT_EQ(full.stopDistance, 700);
    EXPECT_FLOAT_EQ(full.scale, 0.25f);
    EXPECT_EQ(full.loot, 2);
    EXPECT_EQ(full.type, "bullet");

    const enemyInfoStruct& sparse = factory.getInfoByName("enemy-2");
    EXPECT_EQ(sparse.hp, 50); // truncated
    // A member left out of the record becomes an empty string or 0 without an error. A member that
    // is present but of the wrong kind is refused, as the last test shows.
    EXPECT_EQ(sparse.title, "");
    EXPECT_EQ(sparse.type, "");
    EXPECT_EQ(sparse.movementSpeed, 0);
}

TEST(EnemiesFactoryTest, VisitsRecordsInNameOrderFromIndexZero) {
    useFixtureAssets("enemies");
    const EnemiesFactory factory;
    std::vector<std::string> names;
    std::vector<int> indexes;
    factory.foreachInEnemiesData([&](int index, const enemyInfoStruct& info) {
        indexes.push_back(index);
        names.push_back(info.name);
    });
    // Must stop the test on a mismatch, since names.begin() + 6 below needs at least six entries.
    ASSERT_EQ(names.size(), 16u);
    // Names are ordered character by character, not by their number, so "enemy-10" and "enemy-11"
    // come before "enemy-2".
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"boss-1", "boss-2", "boss-3", "enemy-1", "enemy-10", "enemy-11"}));
    EXPECT_EQ(indexes.front(), 0);
    EXPECT_EQ(indexes.back(), 15);
}

TEST(EnemiesFactoryTest, AbsentNamesAreOutOfRange) {
    useFixtureAssets("enemies");
    const EnemiesFactory factory;
    // An unknown name throws, unlike enemy-13, which is in the catalog and yields a null pointer.
    EXPECT_THROW(factory.createEnemyWithName("enemy-99"), std::out_of_range);
    EXPECT_THROW(factory.getInfoByName("enemy-99"), std::out_of_range);
}

TEST(EnemiesFactoryTest, RefusesACatalogThatDoesNotParseOrHasAMemberOfTheWrongKindOrRange) {
    struct Case {
        const char* fixture;
        // Pieces that must each occur somewhere in the error text, so the wording around them is
        // free to change.
        std::vector<std::string> messageParts;
    };
    // Records are counted from 0: enemies[1] is the second one in the array. A folder that is not
    // there is reported with the same "does not parse" text as a malformed file.
    const Case cases[] = {
        {"enemies-broken", {"enemies.json", "does not parse", "Line 5, Column 1"}},
        {"enemies-wrong-kind", {"enemies.json", "enemies[1].hp"}},
        {"enemies-out-of-range", {"enemies.json", "\"enemies[1].loot\" should be from 0 to 1000000, not -5"}},
        {"missing-folder", {"enemies.json", "does not parse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        useFixtureAssets(c.fixture);
        try {
            EnemiesFactory factory;
            // Reached when the constructor did not throw. An exception of another type is not
            // caught here, and GoogleTest reports it as a failure of the test.
            ADD_FAILURE() << "loaded";
        } catch (const CatalogError& error) {
            for (const std::string& part : c.messageParts) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
}

} // namespace
