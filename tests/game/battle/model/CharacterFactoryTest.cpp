/*
 * These tests load a CharacterFactory from fixture catalogs and check what it reads, how it orders
 * and numbers the records, and which hero class it makes for each name. The catalog is read in the
 * constructor, so a test chooses its fixture folder first and then builds the factory. Records can
 * be visited straight after loading, but getInfoCharacter answers only for heroes already made.
 * Bad catalogs must fail in the constructor with a CatalogError that says where the trouble is.
 */
#include "game/battle/model/CharacterFactory.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/app/GameCore.h"
#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/CharacterHan.h"
#include "game/battle/model/CharacterKsenya.h"
#include "game/battle/model/CharacterLer.h"
#include "game/core/CatalogError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ::testing::HasSubstr;

// The game core stands on the shipped catalogs (heroes read the shop through it); the catalog under
// test reads a fixture.
class CharacterFactoryTest : public ::testing::Test {
protected:
    // The core is created here, before a test redirects the asset root; otherwise it could load
    // its catalogs from the fixture folder.
    void SetUp() override { GameCore::getInstance(); }

    // This changes a static root shared by all asset reads, so call it before constructing the
    // factory under test.
    static void useFixtureAssets(const std::string& folder) {
        engine::AssetFiles::setSharedRoot(std::string(OSTREVAN_TEST_FIXTURES) + "/" + folder);
    }

    // As a member it is constructed before SetUp, so the temporary store already exists when the
    // core is first asked for.
    engine::TemporarySettingsStore settings;
};

TEST_F(CharacterFactoryTest, ReadsEveryMemberAndDefaultsTheMissingOnes) {
    useFixtureAssets("characters");
    const CharacterFactory factory;
    // Keyed by name so that the checks do not depend on the order of the visit.
    std::map<std::string, characterInfoStruct> records;
    factory.foreachInCharactersData([&](int, const characterInfoStruct& info) { records[info.name] = info; });
    const characterInfoStruct& han = records.at("character-3");
    EXPECT_EQ(han.title, "Han");
    EXPECT_EQ(han.typeDamage, "stone");
    EXPECT_EQ(han.hp, 120);
    EXPECT_FLOAT_EQ(han.chanceDropMoney, 0.5f);
    EXPECT_EQ(han.pointSaPerKilling, 2);
    EXPECT_EQ(han.saValueToUsing, 90);
    ASSERT_EQ(han.weapons.size(), 2u);
    const characterWeapons& crossbow = han.weapons[0];
    EXPECT_EQ(crossbow.name, "Crossbow");
    EXPECT_EQ(crossbow.damage, 30);
    EXPECT_EQ(crossbow.holder, 4);
    EXPECT_FLOAT_EQ(crossbow.rechargeTime, 2.5f);
    EXPECT_EQ(crossbow.bulletsInShot, 1);
    EXPECT_EQ(crossbow.circleScaterWidth, 20);
    EXPECT_EQ(crossbow.circleScaterHeight, 10);
    EXPECT_FLOAT_EQ(crossbow.delayShot, 1.2f);
    EXPECT_EQ(han.weapons[1].damage, 40); // truncated
    // A missing number reads as 0 and, below, a missing string as empty; neither stops the catalog
    // from loading.
    EXPECT_EQ(han.weapons[1].delayShot, 0);
    EXPECT_EQ(records.at("character-1").typeDamage, "");
    EXPECT_EQ(records.at("character-2").hp, 140); // the first record of a name wins
}

TEST_F(CharacterFactoryTest, IndexesFromOneInNameOrder) {
    useFixtureAssets("characters");
    const CharacterFactory factory;
    std::vector<std::pair<int, std::string>> visited;
    factory.foreachInCharactersData(
        [&](int index, const characterInfoStruct& info) { visited.emplace_back(index, info.name); });
    // Five entries come out with no name twice, although the fixture repeats character-2: a
    // repeated name takes up no index.
    EXPECT_EQ(visited, (std::vector<std::pair<int, std::string>>{{1, "character-1"},
                                                                 {2, "character-2"},
                                                                 {3, "character-3"},
                                                                 {4, "character-4"},
                                                                 {5, "character-5"}}));
    EXPECT_EQ(factory.getIndexCharacter("character-3"), 3);
    // Since indexes start at 1, 0 is free to mean that the name is unknown.
    EXPECT_EQ(factory.getIndexCharacter("character-9"), 0);
}

TEST_F(CharacterFactoryTest, MakesANewHeroOfItsClassEachTimeAndRemembersTheFirst) {
    useFixtureAssets("characters");
    // The setting is written before the first hero is made, so the holder count checked below can
    // include it.
    settings.store().setInt("shop_item_valuecharacter-1holder", 6);
    CharacterFactory factory;
    const auto first = factory.initCharacter("character-1");
    const auto second = factory.initCharacter("character-1");
    ASSERT_TRUE(first);
    // Two calls give two separate heroes, not one shared object.
    EXPECT_NE(first, second);
    EXPECT_TRUE(dynamic_cast<CharacterArsus*>(first.get()));
    // Spoiling the second hero's own record must leave the remembered one alone, which still says
    // 150.
    second->info.hp = 1;
    EXPECT_EQ(factory.getInfoCharacter("character-1").hp, 150);
    EXPECT_EQ(factory.getInfoCharacter("character-1").weapons[0].holder, 30); // with the shop's bonus

    // The map has an entry for each catalog name, even where the pointer is null, so callers have
    // to check before using a hero.
    const auto heroes = factory.getAllCharacters();
    ASSERT_EQ(heroes.size(), 5u);
    EXPECT_TRUE(dynamic_cast<CharacterLer*>(heroes.at("character-2").get()));
    EXPECT_TRUE(dynamic_cast<CharacterHan*>(heroes.at("character-3").get()));
    EXPECT_TRUE(dynamic_cast<CharacterKsenya*>(heroes.at("character-4").get()));
    EXPECT_EQ(heroes.at("character-5"), nullptr); // loaded, but no class belongs to it
    // The record is available although no hero object exists for the name.
    EXPECT_EQ(factory.getInfoCharacter("character-5").hp, 10);
    EXPECT_FALSE(CharacterFactory::getAnimationNames("character-1").empty());
    EXPECT_TRUE(CharacterFactory::getAnimationNames("character-5").empty());
}

TEST_F(CharacterFactoryTest, AbsentNamesAreOutOfRange) {
    useFixtureAssets("characters");
    CharacterFactory factory;
    EXPECT_THROW(factory.initCharacter("character-9"), std::out_of_range);
    // Character-2 is in this fixture, unlike character-9 above; being in the catalog is not enough
    // until a hero has been made.
    EXPECT_THROW(factory.getInfoCharacter("character-2"), std::out_of_range); // none made yet
}

TEST_F(CharacterFactoryTest, RefusesBadCatalogsNamingTheFileAndWhatIsWrong) {
    // Pairs a fixture folder with fragments that must all appear in the error text, in any order.
    struct Case {
        const char* fixture;
        std::vector<std::string> messageParts;
    };
    // The messages are expected to lead to the exact spot: a hero's name, a member path such as
    // characters[0].weapons[0].holder, or a line and column. In the range case 2147483647 is over
    // the limit of 1000000, and the text gives both. A missing folder is reported like a file that
    // does not parse.
    const Case cases[] = {
        {"characters-no-weapons", {"characters.json", "hero \"character-2\"", "no weapons"}},
        {"characters-wrong-kind", {"characters.json", "characters[0].weapons[0].holder"}},
        {"characters-out-of-range",
         {"characters.json",
          "\"characters[0].weapons[0].damage\" should be from 0 to 1000000, not 2147483647"}},
        {"characters-broken", {"characters.json", "does not parse", "Line 3, Column 1"}},
        {"missing-folder", {"characters.json", "does not parse"}},
    };
    for (const Case& c : cases) {
        // Adds the fixture's name to any failure inside this pass, since all cases share the same
        // lines.
        SCOPED_TRACE(c.fixture);
        useFixtureAssets(c.fixture);
        try {
            // Construction alone has to throw; the next line is reached only when a bad catalog
            // was accepted. An exception of another type is not caught here and fails the test.
            CharacterFactory factory;
            ADD_FAILURE() << "loaded";
        } catch (const CatalogError& error) {
            // Fragments are matched one by one, so the wording between them may change freely.
            for (const std::string& part : c.messageParts) {
                EXPECT_THAT(error.what(), HasSubstr(part));
            }
        }
    }
}

} // namespace
