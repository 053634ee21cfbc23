/*
 * Runs the content checker on the shipped assets, which must pass, and on throwaway copies with
 * chosen damage, where the report must hold a given piece of text. Damage to a single catalog
 * comes from a table that one parameterised test works through: copy, edit, check, search the
 * messages. Further tests add folders or layouts to a copy, call the asset checks directly on the
 * shipped files, or scan the game's sources for text keys. Since the tests match fragments of
 * messages, rewording a message in the checker can fail a test here.
 */
#include "tools/content-check/ContentChecker.h"

#include "ContentFixture.h"
#include "tools/content-check/AssetNames.h"
#include "tools/content-check/AssetPresenceCheck.h"
#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/LocalizationCheck.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The key list does not come from `root`, so a fixture needs no copy of it and a damaged catalog
// is still held against the shared keys.
ContentReport check(const std::filesystem::path& root) {
    return ContentChecker(root, LocalizationCheck::readKeyList(ContentChecker::sharedKeyList())).run();
}

// The part must lie within a single problem. Notes about skipped checks are kept apart in the
// report and do not count here.
bool mentions(const ContentReport& report, const std::string& part) {
    for (const auto& problem : report.problems()) {
        if (problem.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Returns a reference into `map`, so assigning through it edits the document itself. An unknown
// name throws: after a level is renamed, the test fails at the edit instead of checking an
// undamaged catalog.
Json::Value& levelNamed(Json::Value& map, const std::string& name) {
    for (auto& group : map) {
        for (auto& level : group) {
            if (level["name"].asString() == name) {
                return level;
            }
        }
    }
    throw std::runtime_error("no level " + name);
}

// Gives a reference for edits in place, like levelNamed. A missing category reads as null, offers
// nothing to loop over and ends in the same exception as a missing item.
Json::Value& shopItem(Json::Value& shop, const std::string& category, const std::string& name) {
    for (auto& item : shop[category]) {
        if (item["name"].asString() == name) {
            return item;
        }
    }
    throw std::runtime_error("no item " + name);
}

// Rebuilds the array, which keeps the order of the rest and leaves no null hole. Every entry with
// the name goes; unlike the lookups above, a name that is not there changes nothing and throws
// nothing.
void removeNamed(Json::Value& list, const std::string& name) {
    Json::Value kept(Json::arrayValue);
    for (const auto& entry : list) {
        if (entry["name"].asString() != name) {
            kept.append(entry);
        }
    }
    list = kept;
}

} // namespace

TEST(ContentChecker, ShippedContentPasses) {
    const ContentReport report = check(OSTREVAN_ASSET_DIR);
    EXPECT_TRUE(report.passed()) << report.text();
}

TEST(ContentChecker, ShippedCampaignHasSixtyLevelsThreeBossesAndAGalleryBetweenChapters) {
    ContentReport report;
    const engine::AssetFiles assets(OSTREVAN_ASSET_DIR);
    const ContentCatalogs catalogs(assets, report);
    std::set<int> numbers;
    std::set<int> bosses;
    std::map<std::string, int> galleriesPerGroup;
    catalogs.forEachLevel([&](const std::string& group, const Json::Value& level) {
        if (level["isBonus"].asBool()) {
            ++galleriesPerGroup[group];
            return;
        }
        numbers.insert(level["number"].asInt());
        // A level without this member also reads as 0, since JsonCpp turns null into 0, so it adds
        // no boss.
        if (level["boss"].asInt() != 0) {
            bosses.insert(level["boss"].asInt());
        }
    });
    // Sixty distinct numbers with 60 as the highest run from 1 to 60 without a gap, provided none
    // lies below 1.
    EXPECT_EQ(numbers.size(), 60u);
    EXPECT_EQ(*numbers.rbegin(), 60);
    EXPECT_EQ(bosses, (std::set<int>{1, 2, 3}));
    // The left side counts the groups that hold at least one gallery, not the galleries: with four
    // groups in the map, three must have one.
    EXPECT_EQ(galleriesPerGroup.size(), catalogs.document(ContentCatalogs::levelMap).size() - 1);
}

struct BrokenCatalog {
    // Ends up in the test's name, so it must be unique in the table and hold only letters, digits
    // and underscores, as GoogleTest demands.
    const char* what;
    const char* file;
    std::function<void(Json::Value&)> change;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCatalog. Without it a failing row would be printed as raw bytes.
void PrintTo(const BrokenCatalog& broken, std::ostream* out) {
    *out << broken.what;
}

class BrokenCatalogTest : public testing::TestWithParam<BrokenCatalog> {};

TEST_P(BrokenCatalogTest, FailsWithAMessageNamingTheProblem) {
    // A new copy for each row, so damage never carries over to the next one.
    const ContentFixture fixture;
    fixture.edit(GetParam().file, GetParam().change);
    const ContentReport report = check(fixture.root());
    EXPECT_FALSE(report.passed());
    EXPECT_TRUE(mentions(report, GetParam().expected)) << report.text();
}

// Array indices count from 0 while the messages count from 1: `characters[1]` is character-2, and
// setting `value[2]` to 1 gives the complaint about step 3. A resize cuts from the end, so
// `resize(3)` on the heroes of level_14 leaves three and hero 4 is the one missed. One edit may
// cause more problems than the expected one; a row only asks that its own is among them.
const BrokenCatalog brokenCatalogs[] = {
    {"WeaponWithoutName", ContentCatalogs::characters,
     [](Json::Value& c) { c["characters"][1]["weapons"][0].removeMember("name"); },
     "hero \"character-2\", weapon \"?\": has no name"},
    {"HeroWithOneWeapon", ContentCatalogs::characters,
     [](Json::Value& c) { c["characters"][2]["weapons"].resize(1); }, "should have 3 weapons"},
    {"HpAsText", ContentCatalogs::characters, [](Json::Value& c) { c["characters"][0]["hp"] = "many"; },
     "hero \"character-1\": \"hp\" should be a number"},
    {"HeroWithoutWeapons", ContentCatalogs::characters,
     [](Json::Value& c) { c["characters"][3]["weapons"] = Json::arrayValue; },
     "characters.json: refused by the game's loader"},
    {"BossMissing", ContentCatalogs::enemies, [](Json::Value& e) { removeNamed(e["bosses"], "boss-2"); },
     "enemy \"boss-2\" is missing"},
    {"EnemyWithoutClass", ContentCatalogs::enemies,
     [](Json::Value& e) {
         // A copy of an existing enemy under a new name keeps the other fields well formed, so the
         // name is the only thing changed.
         Json::Value extra = e["enemies"][0];
         extra["name"] = "enemy-13";
         e["enemies"].append(extra);
     },
     "no enemy class plays \"enemy-13\""},
    {"EnemyTypeNoHeroCounters", ContentCatalogs::enemies,
     [](Json::Value& e) { e["enemies"][4]["type"] = "ice"; }, "which no hero's hits carry"},
    {"WayBroken", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_30")["way"] = Json::arrayValue; },
     "\"level_31\" cannot be reached"},
    {"NamesOutOfPlayOrder", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_2")["name"] = "level_9z"; }, "sorts after"},
    {"VorhaltWithoutReturnWave", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_42")["waves"]["wave5"].append(1); },
     "needs empty waves 5 and 6"},
    {"KindNeverFights", ContentCatalogs::levelMap,
     [](Json::Value& m) {
         for (auto& group : m) {
             for (auto& level : group) {
                 for (auto& wave : level["waves"]) {
                     for (auto& kind : wave) {
                         // Swapping the kind rather than deleting it keeps each wave's size: a
                         // wave of 3, 12, 11 becomes 3, 11, 11.
                         kind = kind.asInt() == 12 ? 11 : kind.asInt();
                     }
                 }
             }
         }
     },
     "enemy kind 12 appears in no wave"},
    {"BossOnALesson", ContentCatalogs::levelMap, [](Json::Value& m) { levelNamed(m, "level_6")["boss"] = 1; },
     "is a training lesson and cannot hold a boss"},
    {"LessonWithoutItsHero", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_14")["characters"].resize(3); }, "needs hero 4"},
    {"WaveMemberMisnamed", ContentCatalogs::levelMap,
     [](Json::Value& m) {
         // The enemies stay in the level under another key, so what breaks is the naming of the
         // waves and not their content. The copy has to come before the removal.
         Json::Value& waves = levelNamed(m, "level_5")["waves"];
         waves["wave9"] = waves["wave3"];
         waves.removeMember("wave3");
     },
     "but no \"wave3\""},
    {"GalleryWithWaves", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_9_bonus")["waves"]["wave1"].append(1); },
     "its waves would never come"},
    {"UnlockLevelMissing", ContentCatalogs::shop,
     [](Json::Value& s) { shopItem(s, "helpers", "spikes")["lvlOpening"] = "level_99"; },
     "\"level_99\" names no level"},
    {"HeroTabMissing", ContentCatalogs::shop, [](Json::Value& s) { s.removeMember("weapons3"); },
     "\"weapons3\", which is missing"},
    {"HeroTabWithoutWeapon", ContentCatalogs::shop,
     [](Json::Value& s) { removeNamed(s["weapons2"], "character-2"); },
     "\"weapons2\" has no copy of the weapon upgrade of character-2"},
    {"HeroTabCopyDiffers", ContentCatalogs::shop,
     [](Json::Value& s) { shopItem(s, "weapons3", "character-3")["param"][1]["price"][0] = 61; },
     "\"weapons3\" item \"character-3\" should repeat"},
    {"HeroTabWithOtherHero", ContentCatalogs::shop,
     [](Json::Value& s) { s["weapons4"].append(shopItem(s, "weapons", "character-1")); },
     "\"weapons4\" item \"character-1\" is not an upgrade of character-4"},
    {"UpgradeStepGetsWorse", ContentCatalogs::shop,
     [](Json::Value& s) { shopItem(s, "weapons", "character-2")["param"][0]["value"][2] = 1; },
     "step 3 does not raise the value"},
    {"ShopSellsCharge", ContentCatalogs::shop,
     [](Json::Value& s) {
         // Taken by value, so that renaming it leaves the item's own first parameter alone; the
         // append then adds it as an extra one.
         Json::Value charge = shopItem(s, "weapons2", "sa-2")["param"][0];
         charge["name"] = "pointSaPerKilling";
         shopItem(s, "weapons2", "sa-2")["param"].append(charge);
     },
     "\"weapons2\" item \"sa-2\", parameter \"pointSaPerKilling\": nothing in the battle reads it"},
    {"WeaponUpgradeOfAFieldTheHeroDoesNotRead", ContentCatalogs::shop,
     [](Json::Value& s) { shopItem(s, "weapons", "character-1")["param"][1]["name"] = "delayShot"; },
     "\"weapons\" item \"character-1\", parameter \"delayShot\": nothing in the battle reads it"},
    {"HelperWithASecondParameter", ContentCatalogs::shop,
     [](Json::Value& s) {
         Json::Value& mine = shopItem(s, "helpers", "mine");
         mine["param"].append(mine["param"][0]);
     },
     "\"helpers\" item \"mine\", parameter \"count\": the field places a helper by its first parameter "
     "alone"},
    {"UpgradeForAWeaponThatNeverFights", ContentCatalogs::shop,
     [](Json::Value& s) {
         // A copy again: the hero's own tab keeps its item, and the renamed one goes to the other
         // category.
         Json::Value rocket = shopItem(s, "weapons1", "character-1");
         rocket["name"] = "Rocket";
         s["superattack"].append(rocket);
     },
     "\"superattack\" item \"Rocket\" upgrades weapon 2 of character-1, which never fights"},
    {"HelperMissing", ContentCatalogs::shop, [](Json::Value& s) { removeNamed(s["helpers"], "spikes"); },
     "has no \"spikes\""},
    {"CodeKeyMissing", ContentCatalogs::localization,
     [](Json::Value& l) { l["ru"].removeMember("energy-label"); }, "\"ru\" has no text for \"energy-label\""},
    {"PlaceholderLost", ContentCatalogs::localization,
     [](Json::Value& l) { l["ru"]["opened-message-shop"] = "Откроется позже"; },
     "should hold the placeholders"},
    {"CatalogKeyMissing", ContentCatalogs::localization,
     [](Json::Value& l) { l["en"].removeMember("character-3-info-sa2"); },
     "\"en\" has no text for \"character-3-info-sa2\""},
    {"LevelNumberAsText", ContentCatalogs::levelMap,
     [](Json::Value& m) { levelNamed(m, "level_7")["number"] = "seven"; },
     "level_map.json: refused by the game's loader"},
    {"PriceAsText", ContentCatalogs::shop,
     [](Json::Value& s) { shopItem(s, "helpers", "mine")["param"][0]["price"][1] = "cheap"; },
     "shopItems.json: refused by the game's loader"},
    {"HintsNotAList", ContentCatalogs::hints, [](Json::Value& h) { h["en"] = "hints"; },
     "hint_list.json: refused by the game's loader"},
    {"TooFewHints", ContentCatalogs::hints, [](Json::Value& h) { h["ru"].resize(3); }, "\"ru\" has 3 hints"},
};

INSTANTIATE_TEST_SUITE_P(EachCatalog, BrokenCatalogTest, testing::ValuesIn(brokenCatalogs),
                         [](const testing::TestParamInfo<BrokenCatalog>& info) { return info.param.what; });

// Two catalogs are damaged in one run and both messages must appear, so the checker may not stop
// at the first file it cannot use.
TEST(ContentChecker, CatalogThatDoesNotParseOrIsMissingFails) {
    const ContentFixture fixture;
    fixture.write(ContentCatalogs::enemies, "{ \"enemies\": [ }");
    std::filesystem::remove(fixture.root() / ContentCatalogs::hints);
    const ContentReport report = check(fixture.root());
    EXPECT_TRUE(mentions(report, "enemies.json: does not parse")) << report.text();
    EXPECT_TRUE(mentions(report, "hint_list.json: missing")) << report.text();
}

// The digits in a weapon's name have no single treatment: ak47 keeps them in its sound while
// Sword1 loses its 1, and Waterball2 shares the drawing of Waterball while Waterball3 has its own.
// A weapon can have several drawings, hence the look at the first entry in some cases and at the
// last for the Rocket.
TEST(AssetNames, FollowTheGamesNamingRules) {
    EXPECT_EQ(AssetNames::heroShotSound("character-1", "ak47"), "Sounds/shot_ak47.mp3");
    EXPECT_EQ(AssetNames::heroShotSound("character-2", "Sword1"), "Sounds/shot_sword.mp3");
    EXPECT_EQ(AssetNames::heroShotSound("character-1", "FlameThrower"), "Sounds/shot_flamethrower.mp3");
    EXPECT_EQ(AssetNames::weaponDrawings("character-4", "Waterball2").front(),
              "Interface/Weapons/Waterball/skeleton");
    EXPECT_EQ(AssetNames::weaponDrawings("character-4", "Waterball3").front(),
              "Interface/Weapons/Waterball3/skeleton");
    EXPECT_EQ(AssetNames::weaponDrawings("character-3", "Stone2").front(),
              "Interface/Weapons/Stone/skeleton");
    EXPECT_EQ(AssetNames::weaponDrawings("character-1", "Rocket").back(), "Interface/Weapons/Boom/skeleton");
}

TEST(AssetPresence, ReportsEveryMissingSkeletonSoundAndPicture) {
    const ContentFixture fixture;
    // One empty folder each for skeletons, sounds and pictures. Their presence is enough for the
    // checker to expect the files, so the gaps are reported as problems and not passed over as
    // skipped.
    for (const char* folder : {"Interface/Characters", "Sounds", "Interface/Popups"}) {
        std::filesystem::create_directories(fixture.root() / folder);
    }
    const ContentReport report = check(fixture.root());
    EXPECT_TRUE(mentions(report, "\"Interface/Characters/character-3/skeleton.atlas\", which is missing"));
    EXPECT_TRUE(mentions(report, "\"Interface/Weapons/Sword1/skeleton.json\", which is missing"));
    EXPECT_TRUE(mentions(report, "\"Interface/Enemies/boss-3/skeleton.json\", which is missing"));
    EXPECT_TRUE(mentions(report, "\"Sounds/shot_waterball.mp3\", which is missing"));
    EXPECT_TRUE(mentions(report, "\"Sounds/character-4_death.mp3\", which is missing"));
    EXPECT_TRUE(mentions(report, "\"Interface/Popups/Training/character-2-sa.png\", which is missing"));
    // A result of 0 means the note begins with the word. With the three folders in place, layouts
    // are the only kind that may still be skipped.
    for (const auto& note : report.skipped()) {
        EXPECT_EQ(note.find("layouts"), 0u) << note;
    }
}

class ShippedAssets : public testing::Test {
protected:
    ContentReport report;
    engine::AssetFiles assets{OSTREVAN_ASSET_DIR};
    // Declared last because members are initialised in order of declaration and this one takes the
    // two above. The report given to it is also the one the tests pass to the check.
    ContentCatalogs catalogs{assets, report};
};

TEST_F(ShippedAssets, EveryHeroWeaponAndEnemyHasItsSkeletons) {
    // A checkout without these files skips the test rather than failing it; GTEST_SKIP leaves the
    // test body at once, so the check below does not run.
    if (!AssetPresenceCheck::skeletonsLanded(assets)) {
        GTEST_SKIP() << "the skeletons (assets/Interface/Characters, Enemies, Weapons) have not landed yet";
    }
    AssetPresenceCheck().checkSkeletons(catalogs, report);
    EXPECT_TRUE(report.passed()) << report.text();
}

TEST_F(ShippedAssets, EveryHeroAndWeaponSoundExists) {
    if (!AssetPresenceCheck::soundsLanded(assets)) {
        GTEST_SKIP() << "the sounds (assets/Sounds/*.mp3) have not landed yet";
    }
    AssetPresenceCheck().checkSounds(catalogs, report);
    EXPECT_TRUE(report.passed()) << report.text();
}

TEST_F(ShippedAssets, EveryShopAndHeroPictureExists) {
    if (!AssetPresenceCheck::picturesLanded(assets)) {
        GTEST_SKIP() << "the pictures (assets/Interface/Popups, assets/Interface/Shop) have not landed yet";
    }
    AssetPresenceCheck().checkPictures(catalogs, report);
    EXPECT_TRUE(report.passed()) << report.text();
}

TEST(ContentChecker, LayoutsMustMatchTheTextsTheMapAndTheHelpers) {
    const ContentFixture fixture;
    std::filesystem::create_directories(fixture.root() / "Popups");
    std::filesystem::create_directories(fixture.root() / "Layers");
    std::filesystem::create_directories(fixture.root() / "Scenes");
    // The second button sits inside a node without a name, which shows that the checker searches
    // nested children. Its title is the unknown key; the first button's title is known and must
    // cause no complaint.
    fixture.write("Popups/PausePopup.csb", R"({"root": {"kind": "node", "name": "PausePopup", "children": [
        {"kind": "button", "name": "btnMenu", "title": "btn-menu"},
        {"kind": "node", "children": [{"kind": "button", "name": "btnQuit", "title": "btn-quit"}]}]}})");
    fixture.write("Layers/MapLayer.csb", R"({"root": {"kind": "node", "children": [{"name": "level_1"}]}})");
    // These two layouts are empty on purpose: their presence alone makes the checker ask for the
    // node files of the helpers and super attacks, as the last two expectations show.
    fixture.write("Scenes/GameScene.csb", R"({"root": {"kind": "node"}})");
    fixture.write("Popups/InfoCharacterPopup.csb", R"({"root": {"kind": "node"}})");
    const ContentReport report = check(fixture.root());
    EXPECT_TRUE(mentions(report, "Popups/PausePopup.csb: button \"btnQuit\" has the title \"btn-quit\""))
        << report.text();
    EXPECT_FALSE(mentions(report, "btnMenu"));
    EXPECT_TRUE(mentions(report, "Layers/MapLayer.csb: has no node for level \"level_9_bonus\""));
    // The closing quote matters: without it, the message about level_10, which has no node here,
    // would match as well.
    EXPECT_FALSE(mentions(report, "no node for level \"level_1\""));
    EXPECT_TRUE(mentions(
        report,
        "shopItems.json: needs \"Nodes/BlockageNodes/Blockage3Node.csb\" for \"Scenes/GameScene.csb\""));
    EXPECT_TRUE(mentions(report, "characters.json: needs \"Nodes/SuperAttackNodes/ProgressSa4Node.csb\" for "
                                 "\"Popups/InfoCharacterPopup.csb\""));
}

TEST(ContentChecker, LayoutsWithoutTheMapLayerAreReported) {
    const ContentFixture fixture;
    std::filesystem::create_directories(fixture.root() / "Scenes");
    // One layout of any other kind is enough to make the map layer's absence a problem, though no
    // Layers folder exists.
    fixture.write("Scenes/MapScene.csb", R"({"root": {"kind": "node"}})");
    const ContentReport report = check(fixture.root());
    EXPECT_TRUE(mentions(report, "Layers/MapLayer.csb: is missing")) << report.text();
}

namespace {

// The keys of the literal lookups `trans("key", …)` in a source text.
std::vector<std::string> lookedUpKeys(const std::string& source) {
    // Searches the plain text, without parsing C++. In `trans("energy-label")` the call starts at
    // 0, the opening quote is at 6 and the closing one at 19, so 12 characters are taken from
    // position 7.
    std::vector<std::string> keys;
    for (std::size_t at = source.find("trans("); at != std::string::npos;
         at = source.find("trans(", at + 1)) {
        // The 6 is the length of `trans(`. Blanks and line breaks are skipped because a long call
        // may put its key on the next line.
        const std::size_t open = source.find_first_not_of(" \n\t", at + 6);
        // A key held in a variable or built by an expression cannot be read from the text, so such
        // calls are passed over.
        if (open == std::string::npos || source[open] != '"') {
            continue;
        }
        const std::size_t close = source.find('"', open + 1);
        keys.push_back(source.substr(open + 1, close - open - 1));
    }
    return keys;
}

} // namespace

// Every key the game's code looks up by a literal must be in the shared list, so the texts get it.
TEST(ContentChecker, EveryKeyTheCodeLooksUpIsListed) {
    const auto listed = LocalizationCheck::readKeyList(ContentChecker::sharedKeyList());
    const std::set<std::string> keys(listed.begin(), listed.end());
    const auto game = std::filesystem::path(OSTREVAN_SOURCE_DIR) / "game";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        // The file is read whole, as a lookup can span lines. The extra parentheses keep this from
        // being parsed as a function declaration.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& key : lookedUpKeys(source)) {
            // An expectation, not an assertion, so one run names all unlisted keys.
            EXPECT_EQ(keys.count(key), 1u) << entry.path() << " looks up \"" << key << "\"";
        }
    }
}
