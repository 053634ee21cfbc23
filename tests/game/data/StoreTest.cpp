/*
 * Exercises a shop that joins a catalogue of items with saved progress and pays for upgrades out
 * of a stash. Opened flags and upgrade steps live in the settings under keys built from the item
 * and parameter names, so a test seeds them before it builds a Store and reads them back after a
 * purchase. Buying and unlocking take row numbers in the current category, which a listing sets,
 * so a category has to be listed before buyItem or unblockItem. The amounts checked follow from a
 * starting balance of 1 money and 100 gold.
 */
#include "game/data/Store.h"

#include "DataTest.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"

class StoreTest : public DataTest {
protected:
    // Lists `category` (which makes it current) and returns its items as the listing saw them.
    std::vector<shopItemStruct> list(Store& store, const std::string& category) {
        std::vector<shopItemStruct> seen;
        store.foreachInCategory(category, [&](int index, const shopItemStruct& item) {
            // Indexes must run 0, 1, 2 without gaps, because buyItem and unblockItem take the same
            // row number that the listing hands out.
            EXPECT_EQ(index, static_cast<int>(seen.size()));
            seen.push_back(item);
        });
        return seen;
    }

    // The default of -1 tells a step that was never written from a saved progress of 0. The key is
    // the three parts joined with no separator.
    int savedProgress(const std::string& item, const std::string& param) {
        return settings.store().getInt(Store::progressKey + item + param, -1);
    }

    // Every Store in a test pays from this one stash, so balances carry over from one purchase to
    // the next.
    Stash stash;
};

TEST_F(StoreTest, LoadsCategoriesInNameOrderJoinedWithTheSavedState) {
    // Both values go in before the Store is built, since it reads the saved state while loading.
    settings.store().setBool(Store::openedKey + "spikes", true);
    settings.store().setInt(Store::progressKey + "spikes" + "count", 2);
    Store store(stash);

    std::vector<std::string> names;
    for (const auto& [category, items] : store.categories) {
        names.push_back(category);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"helpers", "superattack", "weapons"}));

    const std::vector<shopItemStruct> weapons = store.getCategoryItems("weapons");
    ASSERT_EQ(weapons.size(), 2u);
    const shopItemStruct& gun = weapons[0];
    EXPECT_EQ(gun.name, "gun");
    EXPECT_EQ(gun.title, "gun-title");
    EXPECT_EQ(gun.description, "A gun");
    EXPECT_EQ(gun.image, "gun.png");
    EXPECT_TRUE(gun.opened) << "priceOpening 0 is open from the start";
    ASSERT_EQ(gun.params.size(), 2u);
    EXPECT_EQ(gun.params[0].title, "damage-title");
    // The three lists run in parallel, one entry per step: step 1 costs 100 of currency 1 (gold)
    // and gives value 5, step 2 costs 200 of currency 2 (money) and gives 8.
    EXPECT_EQ(gun.params[0].priceType, (std::vector<int>{1, 2}));
    EXPECT_EQ(gun.params[0].price, (std::vector<int>{100, 200}));
    EXPECT_EQ(gun.params[0].value, (std::vector<int>{5, 8}));
    EXPECT_EQ(gun.params[0].progress, 0);
    EXPECT_FALSE(weapons[1].opened);
    EXPECT_EQ(weapons[1].priceOpening, 50);
    EXPECT_EQ(weapons[1].lvlOpening, "level_3");

    const shopItemStruct spikes = store.getInfoItem("spikes");
    EXPECT_TRUE(spikes.opened);
    EXPECT_EQ(spikes.params[0].progress, 2);
    // An unknown name yields a blank item and not a failure, so callers can recognise it by the
    // empty name.
    EXPECT_EQ(store.getInfoItem("absent").name, "");
    EXPECT_TRUE(store.getCategoryItems("absent").empty());
}

TEST_F(StoreTest, BuyingAWeaponParameterStepByStepInBothCurrencies) {
    Store store(stash);
    // Makes "weapons" current; row 0 in the calls below is the gun and parameter 0 its damage.
    list(store, "weapons");
    EXPECT_FALSE(store.isFirstByingComplete());

    EXPECT_TRUE(store.buyItem(0, 0));
    EXPECT_EQ(stash.gold, 0);
    EXPECT_EQ(savedProgress("gun", "damage"), 1);
    // With progress 1 the value is value[0], which is 5; after the second step it is value[1],
    // which is 8.
    EXPECT_EQ(store.getValueItem("gun", "damage"), 5);
    EXPECT_TRUE(store.isFirstByingComplete());
    EXPECT_FALSE(store.checkItemFullProgress(0, 0));

    EXPECT_FALSE(store.buyItem(0, 0)) << "the second step costs 200 money";
    // A refused purchase leaves the balance, the saved step and the value as they were.
    EXPECT_EQ(stash.money, 1);
    EXPECT_EQ(savedProgress("gun", "damage"), 1);
    EXPECT_EQ(store.getValueItem("gun", "damage"), 5);

    // 1 + 199 makes exactly the 200 that step 2 costs, so a balance equal to the price is enough.
    stash.addMoney(199);
    EXPECT_TRUE(store.buyItem(0, 0));
    EXPECT_EQ(stash.money, 0);
    EXPECT_EQ(store.getValueItem("gun", "damage"), 8);
    EXPECT_TRUE(store.checkItemFullProgress(0, 0));

    stash.addMoney(500);
    stash.addGold(500);
    EXPECT_FALSE(store.buyItem(0, 0)) << "a fully upgraded parameter is refused";
    EXPECT_EQ(stash.money + stash.gold, 1000);
    EXPECT_EQ(store.getCategoryItems("weapons")[0].params[0].progress, 2);

    // The gun has two parameters, so index 2 is one past the end. Negative indexes are covered as
    // well, and the stash is rich enough here that a lack of funds cannot explain the refusal.
    for (const auto& [row, param] : {std::pair(5, 0), std::pair(0, 2), std::pair(-1, 0), std::pair(0, -1)}) {
        EXPECT_FALSE(store.buyItem(row, param)) << row << ", " << param;
        EXPECT_FALSE(store.checkItemFullProgress(row, param)) << row << ", " << param;
    }
    EXPECT_EQ(stash.money + stash.gold, 1000);
}

TEST_F(StoreTest, AStepBoughtInOneListingOfAnItemShowsInItsOtherListings) {
    Store store(stash);
    // A hero's tab repeats the weapon upgrade listed under "weapons".
    store.categories["weapons1"] = {store.categories["weapons"][0]};
    // Together with the 1 money already there this pays for the second step; the 100 gold pays for
    // the first.
    stash.addMoney(199);
    list(store, "weapons1");
    EXPECT_TRUE(store.buyItem(0, 0));
    list(store, "weapons");
    EXPECT_EQ(store.getCategoryItems("weapons")[0].params[0].progress, 1);
    EXPECT_TRUE(store.buyItem(0, 0)) << "the second step, in money";
    // The purchase went through "weapons", yet the copy in "weapons1" has moved on before that
    // category is listed again: progress follows the item's name, not the row bought.
    EXPECT_EQ(store.getCategoryItems("weapons1")[0].params[0].progress, 2);
    EXPECT_EQ(store.getCategoryItems("weapons1")[0].params[1].progress, 0) << "only the parameter bought";
    list(store, "weapons1");
    EXPECT_TRUE(store.checkItemFullProgress(0, 0));
    EXPECT_FALSE(store.buyItem(0, 0));
    EXPECT_EQ(savedProgress("gun", "damage"), 2);
    EXPECT_EQ(stash.money + stash.gold, 0);
}

TEST_F(StoreTest, ASuperAttackPurchaseGivesTheHeroAnItemAtTheFirstPriceEveryTime) {
    // 1 + 5 = 6 money buys two items at 3 each, and the third attempt finds nothing left.
    stash.addMoney(5);
    Store store(stash);
    list(store, "superattack");
    EXPECT_TRUE(store.buyItem(0, 0));
    EXPECT_TRUE(store.buyItem(0, 0));
    EXPECT_EQ(stash.money, 0);
    EXPECT_EQ(stash.getSuperattackItem("character-1"), 2);
    // Progress stays at 0, which is why the price does not climb and the parameter never counts as
    // full. What was bought is counted in the stash under the hero's name.
    EXPECT_EQ(store.getCategoryItems("superattack")[0].params[0].progress, 0);
    EXPECT_EQ(store.getValueItem("character-1", "items"), 0);
    EXPECT_FALSE(store.buyItem(0, 0));
    EXPECT_EQ(stash.getSuperattackItem("character-1"), 2);
}

TEST_F(StoreTest, UnlockingWithMoneyOpensOnceAndAHelperComesWithItsFirstStep) {
    Store store(stash);
    list(store, "helpers");
    EXPECT_FALSE(store.unblockItem(0)) << "the mine costs 5 money";
    EXPECT_FALSE(settings.store().has(Store::openedKey + "mine"));
    EXPECT_FALSE(store.isFirstByingComplete());
    EXPECT_EQ(store.getCountMines(), 0);

    // 1 + 9 = 10, and the mine's 5 leaves 5.
    stash.addMoney(9);
    EXPECT_TRUE(store.unblockItem(0));
    EXPECT_EQ(stash.money, 5);
    EXPECT_TRUE(settings.store().getBool(Store::openedKey + "mine", false));
    EXPECT_TRUE(store.isFirstByingComplete());
    EXPECT_EQ(savedProgress("mine", "count"), 1);
    EXPECT_EQ(store.getCountMines(), 1) << "the first step places the first value";

    EXPECT_FALSE(store.unblockItem(0)) << "an open item is not sold again";
    EXPECT_FALSE(store.unblockItem(7));
    EXPECT_EQ(stash.money, 5);

    list(store, "weapons");
    // 5 + 45 = 50, exactly the rifle's opening price.
    stash.addMoney(45);
    EXPECT_TRUE(store.unblockItem(1));
    EXPECT_EQ(savedProgress("rifle", "damage"), -1) << "only helpers come with a step";
}

TEST_F(StoreTest, WinningTheUnlockLevelOpensTheItemWhenItsCategoryIsListedNext) {
    Store store(stash);
    // The level is won after the store has loaded, so the store still holds the mine as closed
    // until its category is listed.
    LevelProgress::saveComplete("level_2");
    EXPECT_FALSE(store.getInfoItem("mine").opened);
    // Listing rechecks the unlock level, opens the mine and saves its free first step before the
    // callback sees the item.
    const std::vector<shopItemStruct> helpers = list(store, "helpers");
    EXPECT_TRUE(helpers[0].opened);
    EXPECT_EQ(helpers[0].params[0].progress, 1);
    EXPECT_EQ(savedProgress("mine", "count"), 1);
    EXPECT_FALSE(helpers[1].opened);
    EXPECT_EQ(store.getCountMines(), 1);
    list(store, "helpers");
    EXPECT_EQ(savedProgress("mine", "count"), 1) << "the free step is given once";

    LevelProgress::saveComplete("level_3");
    // A second Store over the same settings acts as a restart of the game; the rifle's unlock
    // level is level_3.
    Store restarted(stash);
    EXPECT_TRUE(restarted.getInfoItem("rifle").opened) << "a won level opens at load too";
}

// What the shop shows is what the battle places: step N is value[N - 1]; an open mine not yet listed
// is owed its free first step.
TEST_F(StoreTest, MinesFollowTheMineHelpersProgressUpToItsLastValue) {
    settings.store().setBool(Store::openedKey + "mine", true);
    // Progress 0 counts as the owed first step and gives 1 mine; progress 5 lies past the last
    // step and is held at the last value, 3.
    const std::pair<int, int> progressToMines[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}};
    for (const auto& [progress, mines] : progressToMines) {
        settings.store().setInt(Store::progressKey + "mine" + "count", progress);
        // A new Store for each pair, because the saved progress is read at load.
        EXPECT_EQ(Store(stash).getCountMines(), mines) << progress;
    }
}

TEST_F(StoreTest, ListingAnUnknownCategoryChangesNothing) {
    Store store(stash);
    list(store, "weapons");
    EXPECT_TRUE(list(store, "absent").empty());
    // "helpers" does exist, so here it is the empty callback that leaves the current category
    // alone.
    store.foreachInCategory("helpers", nullptr);
    EXPECT_EQ(store.currentCategory, "weapons");
}
