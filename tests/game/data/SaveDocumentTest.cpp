/*
 * Checks that a saved game survives being written and parsed again, and that a damaged or foreign
 * document is refused with a message naming the fault. The cases start from one valid save, turn
 * it into text and replace a single piece of it, so each refusal has one cause. Parsing also takes
 * a catalog, which decides the level, hero and item names and the highest progress a save may
 * hold.
 */
#include "game/data/SaveDocument.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The first number of an item's parameter is the highest progress accepted: 3 for character-1's
// damage, so the case below that writes 4 is refused.
SaveCatalog smallCatalog() {
    SaveCatalog catalog;
    catalog.levels = {"level_1", "level_2"};
    catalog.heroes = {"character-1", "character-2"};
    catalog.items["character-1"]["damage"] = {3, {2, 4, 7}};
    catalog.items["mine"]["count"] = {2, {1, 2}};
    return catalog;
}

// The tests search the written text for these values, so changing one means changing the matching
// search strings too.
SaveDocument playedSave() {
    SaveDocument save;
    save.gold = 1234;
    save.money = 7;
    save.energy = 5;
    save.unlimitedEnergySeconds = 30;
    save.goldX2Uses = 2;
    save.damageUses = 4;
    save.levelsWon = {"level_1"};
    save.superAttackItems = {{"character-1", 3}, {"character-2", 0}};
    save.firstPurchaseDone = true;
    save.openedItems = {"mine"};
    save.itemProgress["character-1"]["damage"] = 2;
    save.mineTrainingDone = true;
    return save;
}

// The played save's text with its first `from` replaced by `to`.
std::string changed(const std::string& from, const std::string& to) {
    std::string text = playedSave().toJson("1.0");
    const auto at = text.find(from);
    // A search text that no longer matches the writer's spacing fails here, rather than leaving
    // the save unchanged and the case testing nothing.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

TEST(SaveDocument, ReadsBackWhatItWrites) {
    const std::string text = playedSave().toJson("1.0");
    // Comparing the two texts covers each member the writer puts out, with no need to compare the
    // structures field by field.
    EXPECT_EQ(SaveDocument::parse(text, smallCatalog()).toJson("1.0"), text);
}

TEST(SaveDocument, LeftOutHeroesHoldNoneAndUnboughtParametersAreDropped) {
    SaveDocument save = SaveDocument::parse(
        changed("\"super_attack_items\" : \n  {\n    \"character-1\" : 3,\n    \"character-2\" : 0\n  }",
                "\"super_attack_items\" : {}"),
        smallCatalog());
    EXPECT_EQ(save.superAttackItems.at("character-2"), 0);
    save = SaveDocument::parse(changed("\"damage\" : 2", "\"damage\" : 0"), smallCatalog());
    // Damage was the item's only parameter, so the entry for character-1 has to go along with it.
    EXPECT_TRUE(save.itemProgress.empty());
}

TEST(SaveDocument, RefusesABadDocumentSayingWhatIsWrong) {
    const std::string good = playedSave().toJson("1.0");
    // Each message is a fragment that must appear in the error. The cut that removes
    // mine_training_done takes its comma too, so the text stays valid JSON and the missing member
    // is what gets reported.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {good.substr(0, good.size() / 2), "not a JSON document"},
        {"", "not a JSON document"},
        {"[1, 2]", "must be an object"},
        {changed("\"ostrevan-save\"", "\"some-other-game\""), "not a saved game of this game"},
        {changed("\"version\" : 1", "\"version\" : 2"), "version 2"},
        {changed("\"version\" : 1", "\"version\" : \"1\""), "version: must be a whole number"},
        {changed("\"gold\" : 1234", "\"gold\" : -5"), "balances.gold: must be 0 or more"},
        {changed("\"gold\" : 1234", "\"gold\" : 99999999999999999999"), "balances.gold: must be at most"},
        {changed("\"gold\" : 1234", "\"gold\" : 1e300"), "balances.gold: must be at most"},
        {changed("\"gold\" : 1234", "\"gold\" : 12.5"), "balances.gold: must be a whole number"},
        {changed("\"money\" : 7", "\"money\" : \"7\""), "balances.money: must be a whole number"},
        {changed("\"energy\" : 5", "\"energy\" : 9"), "balances.energy: must be at most 8"},
        {changed("\"damage_uses\" : 4", "\"damage_uses\" : true"), "bonuses.damage_uses: must be a whole"},
        {changed("\"level_1\"", "\"level_99\""), "levels_won[0]: unknown level \"level_99\""},
        {changed("\"level_1\"", "3"), "levels_won[0]: must be a level name"},
        {changed("\"character-1\" : 3", "\"character-9\" : 3"), "unknown hero \"character-9\""},
        {changed("\"opened\" : \n    [\n      \"mine\"", "\"opened\" : [ \"sword\""),
         "unknown item \"sword\""},
        {changed("\"damage\" : 2", "\"speed\" : 2"), "unknown parameter \"speed\""},
        {changed("\"damage\" : 2", "\"damage\" : 4"), "shop.progress.character-1.damage: must be at most 3"},
        {changed("\"first_purchase_done\" : true", "\"first_purchase_done\" : 1"), "must be true or false"},
        {changed("\"mine_training_done\" : true,", ""), "\"mine_training_done\" is missing"},
        {changed("\"money\" : 7", "\"money\" : 7, \"diamonds\" : 3"),
         "balances: unknown member \"diamonds\""},
        {changed("\"version\" : 1", "\"version\" : 1, \"version\" : 1"), "not a JSON document"},
        {good + "{}", "not a JSON document"},
    };
    for (const auto& [text, message] : cases) {
        try {
            SaveDocument::parse(text, smallCatalog());
            ADD_FAILURE() << "accepted, expected: " << message;
        } catch (const SaveDocument::Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
                << "expected \"" << message << "\", said \"" << error.what() << "\"";
        }
    }
}
