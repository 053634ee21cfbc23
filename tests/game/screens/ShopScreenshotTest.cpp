// The shop drawn by the game's renderer on the software target, written as pictures to look at
// (OSTREVAN_SHOP_SHOTS names the folder; a temporary one otherwise): every tab and hero tab in both
// languages on a 16:9 and a 4:3 screen, and the tutorial arrow, a full upgrade and the gold popup.
#include "ScreenTest.h"
#include "engine/base/AssetFiles.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/ShopScene.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path shotFolder() {
    if (const char* folder = std::getenv("OSTREVAN_SHOP_SHOTS"); folder && *folder) {
        return folder;
    }
    return std::filesystem::temp_directory_path() / "ostrevan-shop-shots";
}

struct Screen {
    const char* name;
    int width;
    int height;
};

} // namespace

class ShopScreenshotTest : public ScreenTest {
protected:
    ShopScreenshotTest() {
        engine::TextMetrics::install(std::make_shared<engine::FontTextMetrics>(engine::AssetFiles::shared()));
        stash->gold = 460;
        stash->money = 25;
        stash->setSuperattackItem("character-1", 3);
    }
    ~ShopScreenshotTest() override {
        harness.stepFrames(1);
        engine::TextMetrics::install(nullptr);
    }

    // The window size, and the layout values the main menu computes for it.
    void useScreen(const Screen& screen) {
        engine::Stage::shared().setFrameSize(static_cast<float>(screen.width),
                                             static_cast<float>(screen.height));
        const engine::Size visible = engine::Stage::shared().visibleSize();
        core->layoutScale = visible.width / 1920;
        core->verticalInset = (1080 - 1080 / core->layoutScale) * 0.5f;
        target = std::make_unique<engine::OffscreenTarget>(screen.width, screen.height);
        renderer = std::make_unique<engine::Renderer>(target->renderer(), engine::AssetFiles::shared());
        renderer->setResolution(engine::Stage::shared().resolution());
    }
    // As a purchase leaves it: every listing of the item shows the steps bought.
    void setProgress(const std::string& item, const std::string& param, int progress) {
        for (auto& [category, items] : core->store->categories) {
            for (shopItemStruct& listed : items) {
                for (itemParamStruct& upgrade : listed.params) {
                    if (listed.name == item && upgrade.name == param) {
                        upgrade.progress = progress;
                    }
                }
            }
        }
    }
    ShopScene* open(bool tutorial) {
        ShopScene* shop = harness.start(std::make_unique<ShopScene>(tutorial));
        harness.stepFrames(1);
        return shop;
    }
    void shoot(const std::string& name) {
        harness.stepSeconds(0.4f); // tabs slid, popups faded in
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        renderer->clear({0, 0, 0, 255});
        renderer->draw(list);
        std::filesystem::create_directories(shotFolder());
        EXPECT_TRUE(engine::saveScreenshot(target->renderer(), shotFolder() / (name + ".png"))) << name;
    }

    engine::MediaLibraries libraries{false};
    std::unique_ptr<engine::OffscreenTarget> target;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(ShopScreenshotTest, EveryTabAndHeroTabInBothLanguagesOnWideAndSquarerScreens) {
    // Two of Arsus's magazine steps of four, Ler open, the mine bought out.
    setProgress("character-1", "holder", 2);
    core->store->categories["weapons"][1].opened = true;
    shopItemStruct& mine = core->store->categories["helpers"][0];
    mine.opened = true;
    mine.params[0].progress = static_cast<int>(mine.params[0].price.size());
    for (const Screen& screen : {Screen{"16x9", 1280, 720}, Screen{"4x3", 1024, 768}}) {
        useScreen(screen);
        for (const char* language : {"en", "ru"}) {
            Localization::getInstance()->setLocale(language);
            const std::string suffix = std::string("-") + language + "-" + screen.name;
            open(false);
            shoot("weapons" + suffix);
            for (int hero = 1; hero <= 4; ++hero) {
                harness.tap("btn" + std::to_string(hero));
                shoot("weapons" + std::to_string(hero) + suffix);
            }
            harness.tap("btnSa");
            shoot("superattack" + suffix);
            harness.tap("btnHelpers");
            shoot("helpers" + suffix);
        }
    }
    Localization::getInstance()->setLocale("en");
}

TEST_F(ShopScreenshotTest, TheTutorialArrowAFullUpgradeAndTheGoldPopup) {
    useScreen({"16x9", 1280, 720});
    setProgress("character-1", "holder", 4); // Arsus's magazine bought out
    ShopScene* shop = open(true);
    shoot("tutorial-arrow-full-magazine");
    stash->gold = 50;
    tapIn(findNodeByName(shop->rows().at(0), "progressLeft"), "btnBuy");
    ASSERT_NE(findNodeByName(shop, "BuyGoldPopup"), nullptr);
    shoot("gold-popup-short-balance");
}
