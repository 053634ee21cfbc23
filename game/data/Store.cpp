/*
 * Builds the shop from shopItems.json and the saved settings, then sells upgrade steps and opens
 * items, with the Stash taking the coins. Rows are positions in the current category:
 * foreachInCategory sets it, and checkItemFullProgress, buyItem and unblockItem look their row up
 * in it, so a category is listed before its rows are used. Progress lives both in the loaded items
 * and in the settings, and each change is made in both. An item opens by a zero price, by a
 * purchase or by a won level.
 */
#include "game/data/Store.h"

#include "engine/base/SettingsStore.h"
#include "game/core/GameConstants.h"
#include "game/data/CatalogAsset.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"

#include <algorithm>
#include <utility>

namespace {

const std::string mineItem = "mine";

engine::SettingsStore& settings() {
    return engine::SettingsStore::shared();
}

// Step lists of a hand-written catalog may differ in length: a missing entry reads 0 (no currency,
// no value), so such a step can never be paid.
int stepEntry(const std::vector<int>& list, int step) {
    // With prices 100, 200 and the single currency 1, step 1 reads price 200 but currency 0, which
    // removeCoins refuses.
    return step < static_cast<int>(list.size()) ? list[step] : 0;
}

// The element at `index`, or null when the index is outside the list.
template <typename List> auto elementAt(List& list, int index) -> decltype(&list[0]) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// The price list alone sets the number of steps; the currency and value lists may be shorter.
int stepCount(const itemParamStruct& param) {
    return static_cast<int>(param.price.size());
}

} // namespace

Store::Store(Stash& stash) : stash_(stash) {
    loadShopData();
}

// Appends to the categories, so a second call would list every item twice.
void Store::loadShopData() {
    const CatalogAsset catalog("shopItems.json");
    const CatalogValue root = catalog.root();
    for (const std::string& category : root.memberNames()) {
        std::vector<shopItemStruct>& items = categories[category];
        for (const CatalogValue& record : root.member(category).elements()) {
            items.push_back(parseItemLevel(record));
        }
    }
}

shopItemStruct Store::parseItemLevel(const CatalogValue& record) {
    shopItemStruct item;
    item.name = record.member("name").text();
    item.title = record.member("title").text();
    item.description = record.member("description").text();
    item.image = record.member("image").text();
    item.priceOpening = record.member("priceOpening").amount();
    item.lvlOpening = record.member("lvlOpening").text();
    // A won level is asked for afresh at each load, while a purchase is remembered under
    // openedKey. The free first step of a helper is not given here but at its listing.
    item.opened = item.priceOpening == 0 || settings().getBool(openedKey + item.name, false) ||
                  LevelProgress::isComplete(item.lvlOpening);
    for (const CatalogValue& param : record.member("param").elements()) {
        item.params.push_back(parseParam(param, item.name));
    }
    return item;
}

itemParamStruct Store::parseParam(const CatalogValue& record, const std::string& itemName) {
    itemParamStruct param;
    param.name = record.member("name").text();
    param.title = record.member("title").text();
    param.priceType = record.member("priceType").integers();
    param.price = record.member("price").amounts();
    param.value = record.member("value").amounts();
    // The key names item and parameter but no category, so an item listed in two categories loads
    // the same progress in both. saveItemProgressToPreff must build the same key.
    param.progress = settings().getInt(progressKey + itemName + param.name, 0);
    return param;
}

void Store::foreachInCategory(const std::string& category,
                              const std::function<void(int, const shopItemStruct&)>& callback) {
    const auto found = categories.find(category);
    if (found == categories.end() || !callback) {
        return;
    }
    // Set before the callbacks, so that a callback can already use its row number with buyItem. An
    // unknown category or an empty callback returns above and leaves the old one current.
    currentCategory = category;
    std::vector<shopItemStruct>& items = found->second;
    for (std::size_t i = 0; i < items.size(); ++i) {
        applyLevelUnlock(items[i], category);
        callback(static_cast<int>(i), items[i]);
    }
}

void Store::applyLevelUnlock(shopItemStruct& item, const std::string& category) {
    if (!LevelProgress::isComplete(item.lvlOpening)) {
        return;
    }
    item.opened = true;
    // A helper unlocked by a victory comes with its first step.
    if (category == shopCategoryHelpers && !item.params.empty() && item.params.front().progress == 0) {
        // Given once: progress goes from 0 to 1, and the next listing finds 1 and skips this.
        addHelperStep(item);
    }
}

// Needs at least one parameter, which both callers check. Takes no coins and saves the progress
// only; the value setting is left to buyItem.
void Store::addHelperStep(shopItemStruct& item) {
    itemParamStruct& first = item.params.front();
    first.progress += 1;
    saveItemProgressToPreff(item.name, first.name, first.progress);
}

std::vector<shopItemStruct> Store::getCategoryItems(const std::string& category) const {
    const auto found = categories.find(category);
    return found == categories.end() ? std::vector<shopItemStruct>() : found->second;
}

shopItemStruct Store::getInfoItem(const std::string& name) const {
    for (const auto& [category, items] : categories) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const shopItemStruct& item) { return item.name == name; });
        if (found != items.end()) {
            return *found;
        }
    }
    return shopItemStruct();
}

int Store::getValueItem(const std::string& itemName, const std::string& paramName) const {
    return settings().getInt(valueKey + itemName + paramName, 0);
}

const shopItemStruct* Store::currentItem(int row) const {
    const auto found = categories.find(currentCategory);
    return found == categories.end() ? nullptr : elementAt(found->second, row);
}

shopItemStruct* Store::currentItem(int row) {
    // as_const picks the const overload; without it this method would call itself without end.
    // Casting const away is allowed because the store is not const here.
    return const_cast<shopItemStruct*>(std::as_const(*this).currentItem(row));
}

bool Store::checkItemFullProgress(int row, int paramIndex) const {
    const shopItemStruct* item = currentItem(row);
    const itemParamStruct* param = item ? elementAt(item->params, paramIndex) : nullptr;
    // With three prices, progress 3 is full. An empty price list is full at progress 0, so buyItem
    // refuses it; a row or parameter outside the list answers false.
    return param && param->progress >= stepCount(*param);
}

// The old progress is the index of the step being bought: at progress 1 with prices 100, 200, 300
// the player pays 200, value[1] is saved and progress becomes 2.
bool Store::buyItem(int row, int paramIndex) {
    shopItemStruct* item = currentItem(row);
    itemParamStruct* found = item ? elementAt(item->params, paramIndex) : nullptr;
    if (!found || checkItemFullProgress(row, paramIndex)) {
        return false;
    }
    itemParamStruct& param = *found;
    const int step = param.progress;
    // Payment is the last thing that can fail, so a refused purchase leaves progress and settings
    // of the shop as they were.
    if (!stash_.removeCoins(stepEntry(param.priceType, step), stepEntry(param.price, step))) {
        return false;
    }
    settings().setBool(firstByingKey, true);
    // The item's name serves as the hero id here; the Stash ignores an id it does not hold.
    if (currentCategory == shopCategorySuperattack) {
        // An item for the hero; the step does not move, so every purchase costs the first price.
        stash_.addSuperattackItem(item->name);
        return true;
    }
    param.progress = step + 1;
    copyProgressToRepeats(item->name, param);
    saveItemProgressToPreff(item->name, param.name, param.progress);
    settings().setInt(valueKey + item->name + param.name, stepEntry(param.value, step));
    return true;
}

// Keeps every listing of the item in step with the one saved progress, as a fresh load would show
// it.
void Store::copyProgressToRepeats(const std::string& itemName, const itemParamStruct& bought) {
    for (auto& [category, items] : categories) {
        for (shopItemStruct& item : items) {
            if (item.name != itemName) {
                continue;
            }
            for (itemParamStruct& param : item.params) {
                if (param.name == bought.name) {
                    param.progress = bought.progress;
                }
            }
        }
    }
}

// Opening is paid in money, not gold. The checks before removeMoney must stay first, since that
// call already takes the amount.
bool Store::unblockItem(int row) {
    shopItemStruct* item = currentItem(row);
    // An item already open is not sold again.
    if (!item || item->opened || !stash_.removeMoney(item->priceOpening)) {
        return false;
    }
    settings().setBool(firstByingKey, true);
    item->opened = true;
    if (currentCategory == shopCategoryHelpers && !item->params.empty()) {
        addHelperStep(*item);
    }
    settings().setBool(openedKey + item->name, true);
    return true;
}

// With values 1, 2, 3, an open mine at progress 0 counts as step 1 and gives 1, while progress 5
// is cut to step 3 and gives 3. The test for an empty value list keeps the index from falling to
// -1.
int Store::getCountMines() const {
    const auto helpers = categories.find(shopCategoryHelpers);
    if (helpers == categories.end()) {
        return 0;
    }
    const auto mine = std::find_if(helpers->second.begin(), helpers->second.end(),
                                   [](const shopItemStruct& item) { return item.name == mineItem; });
    if (mine == helpers->second.end() || !mine->opened || mine->params.empty() ||
        mine->params.front().value.empty()) {
        return 0;
    }
    // Step N places value[N - 1] mines, as the battle does. An open mine is owed its free first step
    // (the next listing gives it), and a step beyond the list keeps the last value.
    const std::vector<int>& values = mine->params.front().value;
    const int step = std::max(1, mine->params.front().progress);
    return values[std::min(step, static_cast<int>(values.size())) - 1];
}

// Counts from 1, so that 0 can mean no such helper.
int Store::helperOrdinal(const std::string& name) const {
    const auto helpers = categories.find(shopCategoryHelpers);
    if (helpers == categories.end()) {
        return 0;
    }
    const auto& items = helpers->second;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const shopItemStruct& item) { return item.name == name; });
    return found == items.end() ? 0 : static_cast<int>(found - items.begin()) + 1;
}

bool Store::isFirstByingComplete() const {
    return settings().getBool(firstByingKey, false);
}

void Store::saveItemProgressToPreff(const std::string& itemName, const std::string& paramName, int progress) {
    settings().setInt(progressKey + itemName + paramName, progress);
}
