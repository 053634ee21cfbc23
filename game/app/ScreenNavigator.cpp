/*
 * Turns navigation requests into scenes and keeps track of which screen is on show. Requests
 * arrive through the handler set in the constructor and go to open, which builds the scene from a
 * table of factories and hands it to the stage; start does the same for the first scene. current_
 * is set to the screen really built, and back uses it to decide what the key does. Both open and
 * back do nothing while the stage is in a transition, so current_ and the visible scene are not
 * acted on while they differ.
 */
#include "game/app/ScreenNavigator.h"

#include "engine/base/Log.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "game/app/ResourceBarDialogs.h"
#include "game/battle/scene/BonusGameScene.h"
#include "game/battle/scene/GameScene.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/LoaderScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/ShopScene.h"
#include "game/screens/SplashScene.h"

#include <map>

namespace {

using Screen = Navigation::Screen;

// How each screen is built; a screen that is not in the table opens the menu instead.
const std::map<Screen, ScreenNavigator::Factory>& factories() {
    // Built on the first call and shared afterwards. The entries are functions, so a scene is
    // constructed only when its screen is opened.
    static const std::map<Screen, ScreenNavigator::Factory> table = {
        {Screen::Map, [] { return MapScene::create(); }},
        {Screen::Splash, [] { return std::make_unique<SplashScene>(); }},
        {Screen::Menu, [] { return std::make_unique<MainMenuScene>(); }},
        {Screen::Loader, [] { return LoaderScene::create(false); }},
        {Screen::NextLevel, [] { return LoaderScene::create(false); }}, // the game over prepared it
        {Screen::BonusLoader, [] { return LoaderScene::create(true); }},
        {Screen::Battle, [] { return std::make_unique<GameScene>(std::make_unique<ResourceBarDialogs>()); }},
        {Screen::Shop, [] { return std::make_unique<ShopScene>(false); }},
        {Screen::ShopTutorial, [] { return std::make_unique<ShopScene>(true); }},
        {Screen::BonusBattle,
         [] { return std::make_unique<BonusGameScene>(std::make_unique<ResourceBarDialogs>()); }},
    };
    return table;
}

// The switch has no default, which lets a compiler warn when a new screen has no name here. The
// names are used in the log text only.
const char* screenName(Screen screen) {
    switch (screen) {
    case Screen::None:
        return "none";
    case Screen::Splash:
        return "splash";
    case Screen::Menu:
        return "menu";
    case Screen::Map:
        return "map";
    case Screen::Shop:
        return "shop";
    case Screen::ShopTutorial:
        return "shop with its tutorial";
    case Screen::NextLevel:
        return "next level";
    case Screen::Loader:
        return "loader";
    case Screen::BonusLoader:
        return "bonus loader";
    case Screen::Battle:
        return "battle";
    case Screen::BonusBattle:
        return "bonus battle";
    }
    return "?";
}

// Presses the running scene's control `name` as a touch would, when it has one.
void pressControl(const char* name) {
    engine::Scene* scene = engine::Stage::shared().runningScene();
    // A missing scene or a missing control both give null, and the key press is then dropped.
    if (auto* control = scene ? findNodeByName<engine::Widget>(scene, name) : nullptr) {
        control->click();
    }
}

} // namespace

// Both callbacks hold `this`, so the navigator cannot be copied and the destructor has to take
// both back.
ScreenNavigator::ScreenNavigator(std::function<void()> quit) : quit_(std::move(quit)) {
    Navigation::shared().setHandler(
        [this](Screen screen, Transition transition) { open(screen, transition); });
    engine::BackButton::addListener(this, [this] { back(); });
}

ScreenNavigator::~ScreenNavigator() {
    Navigation::shared().setHandler(nullptr);
    engine::BackButton::removeListener(this);
}

bool ScreenNavigator::exists(Screen screen) {
    return factories().count(screen) > 0;
}

// `screen` is also a result: when the menu stands in, it is changed to Menu so that the caller
// records what is shown. A request for None, for instance, leaves current_ at Menu, and the back
// key then asks whether to quit. Returns null only when the table has no menu either.
std::unique_ptr<engine::Scene> ScreenNavigator::build(Screen& screen) const {
    const auto& table = factories();
    auto found = table.find(screen);
    if (found == table.end()) {
        engine::Log::warning(std::string("the ") + screenName(screen) +
                             " screen does not exist yet; opening the main menu instead");
        screen = Screen::Menu;
        found = table.find(screen);
    }
    if (found == table.end()) {
        engine::Log::error("no main menu to open");
        return nullptr;
    }
    return found->second();
}

void ScreenNavigator::start(Screen screen, bool fade) {
    engine::Stage& stage = engine::Stage::shared();
    if (!fade) {
        if (std::unique_ptr<engine::Scene> scene = build(screen)) {
            // Set before the scene runs, so code that asks for current() while the scene starts
            // gets the new screen. A failed build leaves it unchanged.
            current_ = screen;
            stage.runWithScene(std::move(scene));
        }
        return;
    }
    // open replaces a running scene, so there has to be one to fade from; the empty scene serves
    // as the black.
    if (!stage.runningScene()) {
        // The first scene fades in out of black, as every later change does.
        stage.runWithScene(std::make_unique<engine::Scene>());
    }
    open(screen, Transition::Fade);
}

void ScreenNavigator::open(Screen screen, Transition transition) {
    engine::Stage& stage = engine::Stage::shared();
    // Checked before build, so a refused request does not construct a scene for nothing.
    if (stage.isInTransition()) {
        return; // leaving already: a second request (a double tap) changes nothing
    }
    std::unique_ptr<engine::Scene> scene = build(screen);
    if (!scene) {
        return;
    }
    // Changes when the replacement begins, not when the fade of half a second is over.
    current_ = screen;
    stage.replaceScene(std::move(scene), transition == Transition::Fade ? fadeSeconds : 0);
}

void ScreenNavigator::back() {
    if (engine::Stage::shared().isInTransition()) {
        return;
    }
    switch (current_) {
    case Screen::Menu:
        askToQuit();
        break;
    case Screen::Map:
    case Screen::Shop:
    case Screen::ShopTutorial:
        pressControl("btnBack");
        break;
    case Screen::Battle:
    case Screen::BonusBattle:
        pressControl("btnPause");
        break;
    default:
        break; // the splash and the loaders go on by themselves
    }
}

// The first callback ends the program, the second closes the question and leaves the menu as it
// was. The first one holds `this`, so the navigator must outlive the popup.
void ScreenNavigator::askToQuit() {
    Popup* popup = Popup::create(
        "Popups/SimplePopup.csb", nullptr, [this](Popup*) { quit_(); },
        [](Popup* self) { self->hidePopup(); }, localized("message-exit"));
    if (popup) {
        popup->showPopup();
    }
}
