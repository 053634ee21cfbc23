/*
 * Lists one catalog category at a time and turns taps and key presses into purchases. A tab press
 * ends in initCategory, which copies the store's items and builds one row node for each. A tap on
 * the list or a key on a buy button ends in touchBuy, which asks the store and then redraws one
 * panel or the whole list. A row number is the index into items, itemNodes and the store's own
 * listing alike, so the three must keep the same order. The scroll view has to be found before the
 * first category is listed.
 */
#include "game/screens/ShopScene.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameCore.h"
#include "game/core/GameConstants.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "game/media/SoundHelper.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/ScreenFit.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/ResourcesUI.h"
#include "game/screens/ShopItemRow.h"
#include "game/screens/ShopPanel.h"

#include <cmath>
#include <utility>

namespace actions = engine::actions;

namespace {

// Paired by position with the categories in wireTabs: a tab added or moved here needs the same
// change there.
const std::vector<std::string> tabNames = {"btnWeapons", "btnSa", "btnHelpers"};
constexpr int heroCount = 4;
constexpr float tabSlideSeconds = 0.3f;
constexpr float tabRestingX = 70;
// A touch that ends farther than this from where it began scrolled the list and buys nothing.
constexpr float tapTolerance = 5;
// Where a row's buy buttons sit, and the parameter each buys.
constexpr std::pair<const char*, int> buyHolders[] = {
    {"progressLeft", 0}, {"progressRight", 1}, {"progressMiddle", 0}};
// A hero's sub-tab title: ink on the orange of the chosen tab, cream on the dark blue of the others.
constexpr engine::Color3B chosenTabTitle{31, 39, 64};
constexpr engine::Color3B restingTabTitle{255, 246, 226};

std::string heroTabName(int hero) {
    return "btn" + std::to_string(hero);
}

} // namespace

ShopScene::ShopScene(bool tutorial) : tutorial(tutorial) {
    layoutRoot = addChild(engine::LayoutReader::load(layoutFile));
    const engine::Size visible = engine::Stage::shared().visibleSize();
    const float scale = screenFit::scale(GameCore::getInstance()->layoutScale, visible);
    if (engine::Node* container = findNodeByName(layoutRoot, "mainContainer")) {
        container->setScale(scale);
    }
    // The inset is subtracted from the panel's y, so a positive one lowers the panel and a
    // negative one raises it.
    const float inset = screenFit::topInset(scale, visible);
    if (engine::Node* topPanel = findNodeByName(layoutRoot, "topPanel")) {
        topPanel->setPositionY(topPanel->position().y - inset);
    }
    // On a screen taller than the layout the list also reaches as far down as the window goes.
    if (inset < 0) {
        // With an inset of -40, y drops by 40 and the height grows by 40, so a node anchored at
        // its bottom keeps its upper edge where it was.
        for (const char* name : {"listShade", "scrollView"}) {
            if (engine::Node* node = findNodeByName(layoutRoot, name)) {
                node->setPositionY(node->position().y + inset);
                node->setContentSize({node->contentSize().width, node->contentSize().height - inset});
            }
        }
    }
    localizeTitle(layoutRoot, "btnBack");
    onClick(layoutRoot, "btnBack", [this] { leave(); });
    resourceBar = std::make_unique<ResourcesUI>(this);
    // Must come before initShop: this sets scrollView, and initCategory builds no rows while that
    // is null.
    initTouchListener();
    initShop();
    scheduleUpdate();
}

// Defined here because the header only forward-declares ResourcesUI, and unique_ptr needs the
// complete type to delete it.
ShopScene::~ShopScene() = default;

// The flag lets only the first press navigate; further presses while the scene is still up do
// nothing.
void ShopScene::leave() {
    if (leaving) {
        return;
    }
    leaving = true;
    Navigation::shared().go(Navigation::Screen::Map);
}

// The store is fetched first because initCategory reads it, and wireTabs runs before openTabBtn
// because it fills the tabButtons that openTabBtn moves.
void ShopScene::initShop() {
    store = GameCore::getInstance()->store;
    wireTabs();
    wireHeroTabs();
    showHeroTabs(true, 0);
    openTabBtn("btnWeapons");
    initCategory(shopCategoryWeapons);
}

void ShopScene::wireTabs() {
    const std::vector<std::string> categories = {shopCategoryWeapons, shopCategorySuperattack,
                                                 shopCategoryHelpers};
    for (std::size_t i = 0; i < tabNames.size(); ++i) {
        auto* tab = findNodeByName<engine::Button>(layoutRoot, tabNames[i]);
        if (!tab) {
            continue;
        }
        tabButtons.push_back(tab);
        localizeTitle(layoutRoot, tabNames[i]);
        // Name and category are copied into the handler, since the loop's locals are gone by the
        // time of a click.
        onClick(layoutRoot, tabNames[i], [this, name = tabNames[i], category = categories[i]] {
            // The weapons of every hero: no hero's sub-tab is picked.
            showHeroTabs(category == shopCategoryWeapons, 0);
            openTabBtn(name);
            initCategory(category);
        });
    }
}

void ShopScene::wireHeroTabs() {
    for (int hero = 1; hero <= heroCount; ++hero) {
        localizeTitle(layoutRoot, heroTabName(hero));
        onClick(layoutRoot, heroTabName(hero), [this, hero] {
            if (tutorial && !tutorialStepDone) {
                return;
            }
            showHeroTabs(true, hero);
            // Each hero's upgrades are a category of their own, named by the weapons category with
            // the hero's number appended, such as "2" for the second hero.
            initCategory(shopCategoryWeapons + std::to_string(hero));
        });
    }
}

void ShopScene::showHeroTabs(bool shown, int hero) {
    if (engine::Node* group = findNodeByName(layoutRoot, "subTabs")) {
        group->setVisible(shown);
    }
    // Heroes count from 1, so a hero of 0 matches no tab and leaves them all in the resting look.
    for (int i = 1; i <= heroCount; ++i) {
        if (auto* tab = findNodeByName<engine::Button>(layoutRoot, heroTabName(i))) {
            tab->setBright(i == hero);
            tab->setTitleColor(i == hero ? chosenTabTitle : restingTabTitle);
        }
    }
}

void ShopScene::openTabBtn(const std::string& tabName) {
    for (engine::Button* tab : tabButtons) {
        const float targetX = tab->name() == tabName ? 0 : tabRestingX;
        // A quick second press can find a tab in mid-slide; the old slide is dropped so that two
        // moves do not pull at the same tab. The position is compared afterwards, so a tab already
        // in place starts no action.
        tab->stopAllActions();
        if (tab->position().x != targetX) {
            tab->runAction(actions::moveTo(tabSlideSeconds, {targetX, tab->position().y}));
        }
    }
}

void ShopScene::initCategory(const std::string& category) {
    currentCategory = category;
    itemHeight = ShopItemRow::measureHeight();
    items.clear();
    // These are plain pointers to rows held by the scroll view, so they are dropped before
    // removeAllChildren takes the rows away.
    itemNodes.clear();
    // Listing applies the level unlocks, so the rows are built from what it hands over.
    store->foreachInCategory(category, [this](int, const shopItemStruct& item) { items.push_back(item); });
    if (!scrollView) {
        return;
    }
    scrollView->removeAllChildren();
    scrollView->setInnerContainerSize({0, static_cast<float>(items.size()) * static_cast<float>(itemHeight)});
    // From the top of the inner container, which is at least as tall as the view.
    nextY = static_cast<int>(scrollView->innerContainerSize().height);
    // The arrow belongs to the first tutorial purchase in the all-heroes weapons list; -1 equals
    // no index, so no row gets it.
    const int arrowRow =
        tutorial && !tutorialStepDone && category == shopCategoryWeapons ? tutorialArrowRow() : -1;
    for (std::size_t index = 0; index < items.size(); ++index) {
        std::unique_ptr<engine::Node> row =
            ShopItemRow::create(items[index], category, static_cast<int>(index) == arrowRow);
        // Rows go downwards from the top: four rows of height 150 in an inner container 600 tall
        // are placed at y 600, 450, 300 and 150.
        row->setPosition(0, static_cast<float>(nextY));
        nextY -= itemHeight;
        itemNodes.push_back(scrollView->addChild(std::move(row)));
        // Called after the push_back because wireBuyKeys looks the row up in itemNodes by its
        // index.
        wireBuyKeys(static_cast<int>(index));
    }
}

void ShopScene::wireBuyKeys(int row) {
    // A tap on a buy button is the list's (it tells taps from drags); a key presses it directly.
    for (const auto& [holderName, param] : buyHolders) {
        engine::Node* holder = findNodeByName(itemNodes[static_cast<std::size_t>(row)], holderName);
        if (auto* button = findNodeByName<engine::Widget>(holder, "btnBuy")) {
            // param = param makes a copy of the structured binding, which a C++17 lambda cannot
            // capture by its bare name.
            button->setKeyPressCallback([this, row, param = param] { touchBuy(row, param); });
        }
    }
}

int ShopScene::tutorialArrowRow() const {
    constexpr std::size_t second = 1;
    // An open second row wins without a look at the player's gold; the search for an affordable
    // step below is only the fallback.
    if (items.size() > second && items[second].opened) {
        return static_cast<int>(second);
    }
    const int gold = GameCore::getInstance()->stash->gold;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const shopItemStruct& item = items[index];
        if (!item.opened || item.params.empty()) {
            continue;
        }
        const itemParamStruct& first = item.params.front();
        // The number of steps bought is also the index of the next one: with progress 2 the price
        // read is price[2], the third. A fully bought parameter gives an index equal to the size
        // and is passed over.
        const auto step = static_cast<std::size_t>(first.progress);
        if (step < first.price.size() && step < first.priceType.size() &&
            first.priceType[step] == ShopPanel::goldPriceType && first.price[step] <= gold) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void ShopScene::initTouchListener() {
    scrollView = findNodeByName<engine::ScrollView>(layoutRoot, "scrollView");
    if (!scrollView) {
        return;
    }
    engine::TouchListener listener;
    // The list's own drag listener and the buy buttons must keep seeing the touch.
    listener.swallowTouches = false;
    listener.watchesDescendants = true;
    listener.onBegan = [this](const engine::Touch& touch) {
        if (!scrollView->isVisibleInTree() || !scrollView->hitTest(touch.location)) {
            return false;
        }
        touchBegan = touch.location;
        return true;
    };
    listener.onEnded = [this](const engine::Touch& touch) {
        // Straight-line distance: a finger that ends 3 across and 4 up has moved exactly 5 and
        // still counts as a tap.
        const float moved = std::hypot(touch.location.x - touchBegan.x, touch.location.y - touchBegan.y);
        int row = 0;
        int paramIndex = 0;
        if (moved <= tapTolerance && findBuyButton(touch.location, row, paramIndex)) {
            touchBuy(row, paramIndex);
        }
    };
    scrollView->addTouchListener(std::move(listener));
}

// The outputs are written only on a hit, so they mean something only when the result is true. The
// first matching button ends the search.
bool ShopScene::findBuyButton(engine::Vec2 point, int& row, int& paramIndex) const {
    for (std::size_t index = 0; index < itemNodes.size(); ++index) {
        for (const auto& [holderName, param] : buyHolders) {
            engine::Node* button = findNodeByName(findNodeByName(itemNodes[index], holderName), "btnBuy");
            // The world box already accounts for a mirrored (scale -1) button.
            if (button && button->worldBoundingBox().contains(point)) {
                row = static_cast<int>(index);
                paramIndex = param;
                return true;
            }
        }
    }
    return false;
}

// Works on a fresh listing from the store, not on items, and rejects a row outside it. The listing
// is a local copy, so item and param stay valid throughout the call.
void ShopScene::touchBuy(int row, int paramIndex) {
    SoundHelper::getInstance()->playClickSound();
    const std::vector<shopItemStruct> listed = store->getCategoryItems(currentCategory);
    if (row < 0 || row >= static_cast<int>(listed.size())) {
        return;
    }
    const shopItemStruct& item = listed[static_cast<std::size_t>(row)];
    if (!item.opened) {
        // Only helpers are sold before their level; other locked rows offer nothing to buy.
        if (currentCategory != shopCategoryHelpers) {
            return;
        }
        if (store->unblockItem(row)) {
            // The whole list is rebuilt because the row changes from its locked form to an open
            // one, while refreshItem only redraws a panel that is already there.
            initCategory(currentCategory);
        } else {
            resourceBar->showPopupMoney();
        }
        return;
    }
    // Any refusal by buyItem is answered below with a popup for gold or money, so a bad index or a
    // finished parameter has to be turned away before it.
    if (paramIndex < 0 || paramIndex >= static_cast<int>(item.params.size()) ||
        store->checkItemFullProgress(row, paramIndex)) {
        return;
    }
    const itemParamStruct& param = item.params[static_cast<std::size_t>(paramIndex)];
    // Taken before the purchase: this is the step being paid for, and its price type decides which
    // popup opens on a refusal.
    const int step = param.progress;
    if (!store->buyItem(row, paramIndex)) {
        const bool inGold = step < static_cast<int>(param.priceType.size()) &&
                            param.priceType[step] == ShopPanel::goldPriceType;
        if (inGold) {
            resourceBar->showPopupGold();
        } else {
            resourceBar->showPopupMoney();
        }
        return;
    }
    refreshItem(row, paramIndex);
    if (!tutorial) {
        return;
    }
    if (engine::Node* arrow = findNodeByName(
            findNodeByName(itemNodes[static_cast<std::size_t>(row)], ShopItemRow::holderName(paramIndex)),
            "arrow")) {
        arrow->setVisible(false);
    }
    // The first purchase sets the flag before relisting, because initCategory reads it and then
    // builds the rows without an arrow. From then on the hero tabs respond, and the next purchase
    // of parameter 0 ends tutorial mode; one of parameter 1 does not.
    if (!tutorialStepDone) {
        tutorialStepDone = true;
        initCategory(currentCategory);
    } else if (paramIndex == 0) {
        tutorial = false;
    }
}

void ShopScene::refreshItem(int row, int paramIndex) {
    const std::vector<shopItemStruct> listed = store->getCategoryItems(currentCategory);
    if (row < 0 || row >= static_cast<int>(itemNodes.size()) || row >= static_cast<int>(listed.size())) {
        return;
    }
    const shopItemStruct& item = listed[static_cast<std::size_t>(row)];
    // Keeps the scene's copy in step with the store, even when the parameter index turns out to be
    // out of range.
    items[static_cast<std::size_t>(row)] = item;
    if (paramIndex < 0 || paramIndex >= static_cast<int>(item.params.size())) {
        return;
    }
    engine::Node* panel =
        findNodeByName(itemNodes[static_cast<std::size_t>(row)], ShopItemRow::holderName(paramIndex));
    // Super-attack items are held by count, so their panel gets the new number from the stash
    // instead of a bar and price.
    if (currentCategory == shopCategorySuperattack) {
        setLabelText(panel, "labelName",
                     std::to_string(GameCore::getInstance()->stash->getSuperattackItem(item.name)));
        return;
    }
    // Only a helper's first parameter uses the bar that leaves out the first step; its other
    // parameters count every step.
    const bool helperBar = currentCategory == shopCategoryHelpers && paramIndex == 0;
    ShopPanel::showStep(panel, item.params[static_cast<std::size_t>(paramIndex)], helperBar);
}

void ShopScene::update(float dt) {
    // Passes the frame time on, so the game core keeps running while the shop is open.
    GameCore::getInstance()->update(dt);
}
