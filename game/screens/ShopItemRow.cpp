/*
 * Assembles one shop row from a layout with two holders, filling the left one with the item's
 * first parameter and the right one with its second. A locked item gets a grey background and an
 * unlock message in place of its name, and a locked helper also gives the right holder to its
 * unlock offer. ShopPanel fills in the steps and prices on the panels loaded here.
 */
#include "game/screens/ShopItemRow.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameCore.h"
#include "game/core/GameConstants.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/ShopPanel.h"

namespace actions = engine::actions;

namespace {

constexpr float pictureScale = 0.8f;
const engine::Color3B lockedColour{200, 200, 200};
constexpr float arrowBobPoints = 20;
constexpr float arrowBobSeconds = 0.7f;
// Unlock levels are "level_" followed by the number the row shows.
constexpr std::size_t levelPrefixLength = 6;

} // namespace

// Loads a throwaway row just to read its background height, cut to a whole number; 0 means the
// layout has no background to measure.
int ShopItemRow::measureHeight() {
    const std::unique_ptr<engine::Node> row = engine::LayoutReader::load(layoutFile);
    const engine::Node* background = findNodeByName(row.get(), "ShopItemBg");
    return background ? static_cast<int>(background->contentSize().height) : 0;
}

// Index 0 is the left holder and every other index the right one.
std::string ShopItemRow::holderName(int paramIndex) {
    return paramIndex == 0 ? "progressLeft" : "progressRight";
}

std::unique_ptr<engine::Node> ShopItemRow::create(const shopItemStruct& item, const std::string& category,
                                                  bool showArrow) {
    std::unique_ptr<engine::Node> row = engine::LayoutReader::load(layoutFile);
    setLabelText(row.get(), "labelNameItem", localized(item.title));
    if (engine::Node* holder = findNodeByName(row.get(), "imageItem")) {
        auto picture = std::make_unique<engine::Sprite>(item.image);
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setScale(pictureScale);
        holder->addChild(std::move(picture));
    }
    const bool helper = category == shopCategoryHelpers;
    // A locked helper's unlock offer takes the second holder, which its parameters then leave free.
    const bool unlockOffered = helper && !item.opened;
    // Has to follow the title above, because it writes the unlock message into the same label.
    if (!item.opened) {
        showLocked(*row, item, helper);
    }
    // Without parameters the row ends here, before `params.front()` is reached; a locked helper
    // already has its unlock offer by now.
    if (item.params.empty()) {
        return row;
    }
    addFirstPanel(*row, item, category, showArrow);
    engine::Node* left = findNodeByName(row.get(), holderName(0));
    engine::Node* right = findNodeByName(row.get(), holderName(1));
    // A lone parameter moves to the right holder's place, taking its panel along, since the right
    // holder stays empty. With an unlock offer there it must stay on the left, or the two would
    // overlap.
    if (item.params.size() == 1 && !unlockOffered && left && right) {
        left->setPosition(right->position());
    }
    // Parameters after the second are not shown, and a locked helper shows only its first.
    if (item.params.size() > 1 && !unlockOffered) {
        engine::Node* panel = loadPanel(*row, holderName(1), weaponPanelFile);
        setLabelText(panel, "labelName", localized(item.params[1].title));
        ShopPanel::showStep(panel, item.params[1], false);
    }
    return row;
}

void ShopItemRow::showLocked(engine::Node& row, const shopItemStruct& item, bool helper) {
    // "level_12" gives "12". A name of six characters or fewer gives an empty number; the length
    // test also matters because `substr` throws when it starts past the end.
    const std::string level =
        item.lvlOpening.size() > levelPrefixLength ? item.lvlOpening.substr(levelPrefixLength) : "";
    setLabelText(&row, "labelNameItem",
                 Localization::getInstance()->trans("opened-message-shop", "%lvl", level));
    if (engine::Node* background = findNodeByName(&row, "ShopItemBg")) {
        background->setColor(lockedColour);
    }
    if (helper) {
        engine::Node* panel = loadPanel(row, holderName(1), countPanelFile);
        setLabelText(panel, "labelName", localized("unblock"));
        ShopPanel::showPrice(panel, item.priceOpening, ShopPanel::moneyPriceType);
    }
}

// Expects at least one parameter. A superattack is labelled with the number the stash returns for
// it, where other items show the parameter's title; helpers and the remaining categories differ in
// the panel they load and in the last argument to showStep.
void ShopItemRow::addFirstPanel(engine::Node& row, const shopItemStruct& item, const std::string& category,
                                bool showArrow) {
    const itemParamStruct& param = item.params.front();
    engine::Node* panel = nullptr;
    if (category == shopCategorySuperattack) {
        panel = loadPanel(row, holderName(0), countPanelFile);
        setLabelText(panel, "labelName",
                     std::to_string(GameCore::getInstance()->stash->getSuperattackItem(item.name)));
        ShopPanel::showStep(panel, param, false);
    } else {
        const bool helper = category == shopCategoryHelpers;
        panel = loadPanel(row, holderName(0), helper ? helperPanelFile : weaponPanelFile);
        setLabelText(panel, "labelName", localized(param.title));
        ShopPanel::showStep(panel, param, helper);
    }
    engine::Node* arrow = findNodeByName(panel, "arrow");
    if (showArrow && arrow) {
        arrow->setVisible(true);
        // The two moves are relative and cancel out: 20 down, then 20 up, 0.7 seconds each, so the
        // arrow is back where it began after every 1.4 seconds and does not drift.
        arrow->runAction(
            actions::repeatForever(actions::sequence(actions::moveBy(arrowBobSeconds, {0, -arrowBobPoints}),
                                                     actions::moveBy(arrowBobSeconds, {0, arrowBobPoints}))));
    }
}

// Returns the holder, not the panel just loaded into it, so callers find the panel's controls by
// searching down from the holder. If the row has no such holder, nothing is loaded and the result
// is null.
engine::Node* ShopItemRow::loadPanel(engine::Node& row, const std::string& holderName,
                                     const std::string& file) {
    engine::Node* holder = findNodeByName(&row, holderName);
    if (holder) {
        holder->addChild(engine::LayoutReader::load(file));
    }
    return holder;
}
