/*
 * Collects the known names from the map and the shop into sets and maps. Items of the super-attack
 * category are entered twice, as heroes and as items, while other categories give items alone.
 */
#include "game/data/SaveCatalog.h"

#include "game/core/GameConstants.h"
#include "game/data/CatalogAsset.h"

SaveCatalog SaveCatalog::fromAssets() {
    SaveCatalog catalog;
    const CatalogAsset map("level_map.json");
    for (const CatalogValue& group : map.root().records()) {
        for (const CatalogValue& level : group.elements()) {
            catalog.levels.insert(level.member("name").text());
        }
    }
    const CatalogAsset shop("shopItems.json");
    const CatalogValue root = shop.root();
    for (const std::string& category : root.memberNames()) {
        for (const CatalogValue& item : root.member(category).elements()) {
            const std::string name = item.member("name").text();
            if (category == shopCategorySuperattack) {
                catalog.heroes.insert(name);
            }
            // Creates the entry even when the item has no parameters, so its name is still known.
            auto& params = catalog.items[name];
            for (const CatalogValue& param : item.member("param").elements()) {
                // An item listed in two categories keeps its longer list of steps.
                Steps& steps = params[param.member("name").text()];
                const int count = static_cast<int>(param.member("price").integers().size());
                // Lists of 3 and then 5 prices keep the 5, as do 5 and then 3; on a tie the later
                // one wins. A new entry counts 0, so the first list is stored even when empty.
                if (count >= steps.count) {
                    steps = Steps{count, param.member("value").integers()};
                }
            }
        }
    }
    return catalog;
}
