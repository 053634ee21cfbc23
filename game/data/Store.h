#pragma once

#include "game/data/shopItemStruct.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CatalogValue;
class Stash;

// The shop's catalog ("shopItems.json") joined with the saved purchases, and its buying rules. Items
// unlock with money, by winning their level, or from the start; parameters are upgraded step by step.
// Payment goes through the stash, which must outlive the store (both belong to the game core).
class Store {
public:
    static inline const std::string firstByingKey = "first_bying";
    static inline const std::string openedKey = "shop_item_opened";     // + item name
    static inline const std::string progressKey = "shop_item_progress"; // + item name + parameter name
    static inline const std::string valueKey = "shop_item_value";       // + item name + parameter name

    explicit Store(Stash& stash);

    void loadShopData();

    // Makes `category` current and calls `callback` with each item's index and record, in order,
    // after applying the level unlock to that item. Nothing happens for an unknown category.
    void foreachInCategory(const std::string& category,
                           const std::function<void(int, const shopItemStruct&)>& callback);
    // A copy of the category's items; none for an unknown category.
    std::vector<shopItemStruct> getCategoryItems(const std::string& category) const;
    // The item of that name from any category (in category-name order), or an empty record.
    shopItemStruct getInfoItem(const std::string& name) const;
    // The value given by the last step bought, 0 when none; the battle reads its figures this way.
    int getValueItem(const std::string& itemName, const std::string& paramName) const;

    // Row and parameter index refer to the current category. A parameter that does not exist counts
    // as not upgradable: buying it fails.
    bool checkItemFullProgress(int row, int paramIndex) const;
    // Buys the next step of a parameter that is not fully upgraded; false when it cannot be paid.
    bool buyItem(int row, int paramIndex);
    // Unlocks a locked item for its priceOpening in money.
    bool unblockItem(int row);

    // How many mines the player has: the value of the opened "mine" helper's first parameter at its
    // progress (the last value beyond the end); 0 without an opened mine.
    int getCountMines() const;
    // Which field node shows the helper: its place in the helpers category counting from 1, as the
    // battle numbers the helpers it places; 0 for a helper the catalog does not have.
    int helperOrdinal(const std::string& name) const;
    bool isFirstByingComplete() const;
    void saveItemProgressToPreff(const std::string& itemName, const std::string& paramName, int progress);

    std::map<std::string, std::vector<shopItemStruct>> categories;
    std::string currentCategory;

private:
    static shopItemStruct parseItemLevel(const CatalogValue& record);
    static itemParamStruct parseParam(const CatalogValue& record, const std::string& itemName);
    // The item at `row` of the current category, or null.
    const shopItemStruct* currentItem(int row) const;
    shopItemStruct* currentItem(int row);
    void applyLevelUnlock(shopItemStruct& item, const std::string& category);
    void addHelperStep(shopItemStruct& item);
    // A hero's weapon upgrade is listed both under "weapons" and in the hero's own tab; the rows of
    // both show one saved progress, so a step bought in one is shown in the other.
    void copyProgressToRepeats(const std::string& itemName, const itemParamStruct& bought);

    Stash& stash_;
};
