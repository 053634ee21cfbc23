/*
 * Builds a menu scene with a resource bar, opens popups and screens over it and writes each state
 * as a PNG for a person to look at. No picture is compared with a stored one: the tests check that
 * files are written, that the daily popup opens and that something holds the focus. The fixture
 * sets up the stage, text metrics and renderer, each test changes the stash, settings or locale
 * and opens something, and shoot() then advances time and draws the whole stage. Stage,
 * localization, text metrics and the sandbox overlay are reached through shared access points, so
 * setup in one place affects everything drawn afterwards.
 */
#include "ScreenTest.h"
#include "engine/base/AssetFiles.h"
#include "engine/base/WallClock.h"
#include "engine/platform/SandboxOverlay.h"
#include "engine/platform/SceneSandboxOverlay.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/InputBindings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputRouter.h"
#include "game/battle/scene/PausePopup.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/popup/Popup.h"
#include "game/screens/BuyGoldPopup.h"
#include "game/screens/BuyMoneyPopup.h"
#include "game/screens/DailyPopup.h"
#include "game/screens/LoaderScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/ResourcesUI.h"
#include "game/screens/SettingPopup.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The phone-like default window of the desktop game.
constexpr int width = 1280;
// Used for both the hidden window and the stage's frame size, which have to agree for the layout
// to fill the picture.
constexpr int height = 720;

// A hidden window's renderer, as the game draws in its window.
class ShotTarget {
public:
    // A failed window leaves the renderer null too, so the one check below covers both failures.
    ShotTarget()
        : window_(SDL_CreateWindow("popups", 0, 0, width, height, SDL_WINDOW_HIDDEN)),
          renderer_(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr) {
        if (!renderer_) {
            throw std::runtime_error(std::string("no window to draw in: ") + SDL_GetError());
        }
    }
    SDL_Renderer& renderer() { return *renderer_; }

private:
    // Declared before the renderer so that it is created first and destroyed last; the renderer
    // draws into it.
    engine::WindowPtr window_;
    engine::RendererPtr renderer_;
};

// Where the pictures go: OSTREVAN_POPUP_SHOTS when set (to look at them), else a temporary folder.
std::filesystem::path shotFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("OSTREVAN_POPUP_SHOTS"); folder && *folder) {
        return folder;
    }
    return std::filesystem::temp_directory_path() / "ostrevan-popup-shots";
}

} // namespace

// The popups drawn by the game's renderer over a menu scene with its resource bar.
class PopupScreenshotTest : public ScreenTest {
protected:
    PopupScreenshotTest() {
        // The frame size comes first because the next line hands the renderer the resolution the
        // stage holds for it.
        engine::Stage::shared().setFrameSize(width, height);
        renderer.setResolution(engine::Stage::shared().resolution());
        engine::TextMetrics::install(std::make_shared<engine::FontTextMetrics>(engine::AssetFiles::shared()));
        auto background = std::make_unique<engine::Sprite>("Interface/UI/Backgrounds/menu.png");
        scene->addChild(std::move(background), -1);
        addResourceBar();
        bar = std::make_unique<ResourcesUI>(scene);
    }
    ~PopupScreenshotTest() override {
        // The bar was built on the scene, so it goes first, while the scene and the harness of the
        // base class still exist.
        bar.reset();
        harness.stepFrames(1);
        engine::TextMetrics::install(nullptr);
    }

    // Fades the popup in, draws the frame and writes it.
    void shoot(const std::string& name) {
        // Time moves on before the drawing, so callers can shoot straight after opening a popup.
        harness.stepSeconds(0.3f);
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        renderer.clear({0, 0, 0, 255});
        renderer.draw(list);
        std::filesystem::create_directories(shotFolder());
        // An EXPECT, so one failed write is reported by name and the remaining pictures are still
        // made.
        EXPECT_TRUE(engine::saveScreenshot(target.renderer(), shotFolder() / (name + ".png"))) << name;
    }

    engine::MediaLibraries libraries{false};
    // Must stay above the renderer, whose initializer calls target.renderer(); members are built
    // in declaration order.
    ShotTarget target;
    engine::Renderer renderer{target.renderer(), engine::AssetFiles::shared()};
    std::unique_ptr<ResourcesUI> bar;
};

TEST_F(PopupScreenshotTest, EnergyGoldMoneyAndDailyPopupsOverAScene) {
    stash->energy = 5;
    stash->gold = 14300;
    stash->money = 110;
    // The bar already exists from the fixture's constructor, so it is told about the new amounts.
    bar->updateResource();
    bar->updateProgressEnergy(845.5f);
    bar->showPopupEnergy();
    shoot("energy-popup");
    harness.tap("btnClose");

    bar->showPopupGold();
    shoot("gold-popup");
    harness.tap("btnClose");

    bar->showPopupMoney();
    shoot("money-popup");
    harness.tap("btnClose");

    // Last seen yesterday on day 2 of the row: day 3 is on offer.
    const std::tm yesterday = engine::WallClock::localTime(harness.clock().now() - 86400);
    // The fields are stored raw as struct tm has them, months from 0 and years from 1900: 29
    // February 2024 is 29, 1, 124.
    harness.settings().setInt(DailyPopup::dayKey, yesterday.tm_mday);
    harness.settings().setInt(DailyPopup::monthKey, yesterday.tm_mon);
    harness.settings().setInt(DailyPopup::yearKey, yesterday.tm_year);
    harness.settings().setInt(DailyPopup::streakKey, 2);
    ASSERT_NE(DailyPopup::open(scene), nullptr);
    shoot("daily-popup");
}

TEST_F(PopupScreenshotTest, TheSandboxVideoAndStoreOverlays) {
    engine::SandboxOverlay::install(std::make_shared<engine::SceneSandboxOverlay>());
    useServices(engine::SandboxAnswer::Ask, engine::SandboxAnswer::Ask);
    stash->energy = 5;
    bar->showPopupEnergy();
    harness.tap("btnAdvsEnergy");
    shoot("sandbox-video");
    harness.stepSeconds(3);
    bar->showPopupGold();
    // No shoot() comes between opening this popup and the tap, so the fade-in time is given here.
    harness.stepSeconds(0.3f);
    harness.tap("btnBuyItem");
    shoot("sandbox-purchase");
    harness.tap(engine::SceneSandboxOverlay::cancelName);
    engine::SandboxOverlay::install(nullptr);
}

TEST_F(PopupScreenshotTest, TheLoaderInBothLanguagesAndTheSettingsOverTheMenu) {
    for (const char* locale : {"en", "ru"}) {
        Localization::getInstance()->setLocale(locale);
        engine::Stage::shared().replaceScene(LoaderScene::create(false), 0);
        // With the 0.3 seconds in shoot(), the loader is pictured 1.5 seconds in.
        harness.stepSeconds(1.2f);
        shoot(std::string("loader-") + locale);
    }
    Localization::getInstance()->setLocale("en");
    core->isFirstRun();
    const std::tm today = engine::WallClock::localTime(harness.clock().now()); // today's gift taken
    harness.settings().setInt(DailyPopup::dayKey, today.tm_mday);
    harness.settings().setInt(DailyPopup::monthKey, today.tm_mon);
    harness.settings().setInt(DailyPopup::yearKey, today.tm_year);
    auto menu = std::make_unique<MainMenuScene>();
    // Taken before the move below, which hands the scene to the stage and leaves the unique_ptr
    // null.
    MainMenuScene* raw = menu.get();
    engine::Stage::shared().replaceScene(std::move(menu), 0);
    harness.stepFrames(1);
    raw->openSetting();
    shoot("settings");
}

TEST_F(PopupScreenshotTest, TheFocusRingOnTheSettingsAndThePausePopupsBindingsInBothLanguages) {
    SettingPopup::open(scene);
    harness.stepSeconds(0.3f);
    engine::Stage::shared().setActionHandler(engine::InputRouter::deliver);
    for (int press = 0; press < 4; ++press) { // the close button, then three on in reading order
        engine::Stage::shared().queueInput(
            engine::InputEvent::action(static_cast<int>(engine::InputAction::Next), 1));
        // Each press gets a frame of its own, so the focus moves one step at a time.
        harness.stepFrames(1);
    }
    ASSERT_NE(engine::FocusNavigator::shared().focused(), nullptr);
    shoot("settings-focus");
    harness.tap("btnClose");
    harness.stepSeconds(0.5f);

    for (const char* locale : {"en", "ru"}) {
        // Set before the popup opens, so that it is built in the language its file name carries.
        Localization::getInstance()->setLocale(locale);
        PausePopup::open(scene, true);
        shoot(std::string("pause-bindings-") + locale);
        harness.tap("btnBack");
        harness.stepSeconds(0.5f);
    }
}
