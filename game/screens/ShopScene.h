#pragma once

#include "engine/scene/Scene.h"
#include "game/data/shopItemStruct.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScrollView;
} // namespace engine
class ResourcesUI;
class Store;

// The shop: one catalog category at a time as a scrolling list of rows (the weapons of every hero,
// each hero's own upgrades under the hero's sub-tab, super-attack items, helpers). A tap on a row's
// buy button buys the next step of that parameter, or unlocks a locked helper, and the row is
// redrawn in place; when the gold or money runs short the matching purchase popup opens. In tutorial
// mode (after a lesson) an arrow shows the first purchase, and the hero sub-tabs wait for it.
class ShopScene : public engine::Scene {
public:
    static inline const std::string layoutFile = "Scenes/ShopScene.csb";

    explicit ShopScene(bool tutorial);
    ~ShopScene() override;

    void initShop();
    void initTouchListener();
    // Slides the category tabs: the one named out to x 0, the others back to their resting x.
    void openTabBtn(const std::string& tabName);
    // Lists a category of the catalog: every row built anew.
    void initCategory(const std::string& category);
    // A tap on the buy button of parameter `paramIndex` of row `row`.
    void touchBuy(int row, int paramIndex);
    // Redraws the panel of a parameter from the catalog, after a purchase.
    void refreshItem(int row, int paramIndex);
    void update(float dt) override;

    const std::string& shownCategory() const { return currentCategory; }
    bool isTutorial() const { return tutorial; }
    bool isTutorialStepDone() const { return tutorialStepDone; }
    const std::vector<engine::Node*>& rows() const { return itemNodes; }

private:
    void wireTabs();
    void wireHeroTabs();
    // Shows the hero sub-tabs (under the weapons tab only) with the one of `hero` bright; 0 for none.
    void showHeroTabs(bool shown, int hero);
    void leave();
    // The row the tutorial arrow points at, or -1: the second row when it is open, otherwise the first
    // open row whose next first-parameter step the player can pay in gold.
    int tutorialArrowRow() const;
    // The row and parameter whose buy button holds `point`, tested in list order; false for none.
    bool findBuyButton(engine::Vec2 point, int& row, int& paramIndex) const;
    void wireBuyKeys(int row);

    engine::Node* layoutRoot = nullptr;
    std::unique_ptr<ResourcesUI> resourceBar;
    std::shared_ptr<Store> store;
    std::vector<engine::Button*> tabButtons;
    std::vector<engine::Node*> itemNodes;
    std::vector<shopItemStruct> items;
    engine::ScrollView* scrollView = nullptr;
    int nextY = 0;
    int itemHeight = 100;
    bool leaving = false;
    std::string currentCategory;
    bool tutorial;
    bool tutorialStepDone = false;
    engine::Vec2 touchBegan;
};
