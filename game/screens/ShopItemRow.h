#pragma once

#include "engine/scene/Node.h"
#include "game/data/shopItemStruct.h"

#include <memory>
#include <string>

// Builds one row of the shop's list from a catalog item: its name and picture, a locked item's unlock
// level (and, for a helper, the offer to unlock it for money), and a panel per parameter: the
// super-attack items a hero holds, or the parameter's upgrade bar and next price.
class ShopItemRow {
public:
    static inline const std::string layoutFile = "Nodes/ShopNodes/ShopItemNode.csb";
    static inline const std::string weaponPanelFile = "Nodes/ShopNodes/BuyProgressNode.csb";
    static inline const std::string helperPanelFile = "Nodes/ShopNodes/BuyProgressHelpersNode.csb";
    static inline const std::string countPanelFile = "Nodes/ShopNodes/OpeningItemNode.csb";

    // The height of one row: that of "ShopItemBg" in a freshly loaded row layout.
    static int measureHeight();
    // The holder of the panel of parameter 0 ("progressLeft") or 1 ("progressRight").
    static std::string holderName(int paramIndex);
    // `showArrow` puts the tutorial arrow, bobbing, on the first parameter's buy button.
    static std::unique_ptr<engine::Node> create(const shopItemStruct& item, const std::string& category,
                                                bool showArrow);

private:
    static void showLocked(engine::Node& row, const shopItemStruct& item, bool helper);
    static void addFirstPanel(engine::Node& row, const shopItemStruct& item, const std::string& category,
                              bool showArrow);
    // Loads `file` into the holder `holderName` of the row and hands back the holder.
    static engine::Node* loadPanel(engine::Node& row, const std::string& holderName, const std::string& file);
};
