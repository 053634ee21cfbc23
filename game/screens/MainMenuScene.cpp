/*
 * Builds the title screen in its constructor and sends each button to another screen, a popup or
 * the browser. Opening the menu leads to the daily gift by one of two paths: directly, or on a
 * first run through the reminder question, whose closing opens the gift. The layout values are set
 * on the game core before anything is scaled, because the menu and its popups read them from
 * there. The function that opens web addresses is shared by all menus.
 */
#include "game/screens/MainMenuScene.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameCore.h"
#include "game/core/Localization.h"
#include "game/data/GameConfig.h"
#include "game/data/Stash.h"
#include "game/media/SoundHelper.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/DailyPopup.h"
#include "game/screens/ResourcesUI.h"
#include "game/screens/SettingPopup.h"

namespace {

// Kept in a function-local static, so the default is made at first use and a replacement stays for
// later menus too.
MainMenuScene::UrlOpen& urlOpener() {
    static MainMenuScene::UrlOpen opener = [](const std::string& url) {
        return engine::UrlOpener().open(url);
    };
    return opener;
}

} // namespace

MainMenuScene::MainMenuScene() {
    layout = addChild(engine::LayoutReader::load("Scenes/MainMenuScene.csb"));

    GameCore* core = GameCore::getInstance();
    // Must come before layoutScale and verticalInset are used below, and before a popup is
    // created, since Popup::create reads layoutScale as well.
    core->setLayoutValues(engine::Stage::shared().visibleSize().width);
    if (engine::Node* container = findNodeByName(layout, "mainContainer")) {
        container->setScale(core->layoutScale);
    }
    if (engine::Node* setting = findNodeByName(layout, "btnSetting")) {
        setting->setPositionY(setting->position().y - core->verticalInset);
    }
    showLanguagePicture();
    initButtons();
    if (engine::Node* social = findNodeByName(layout, "fbContainer")) {
        social->setVisible(false); // the menu offers no social-network connection
    }
    resources = std::make_unique<ResourcesUI>(this);

    if (core->isFirstRun()) {
        showPopupPushNotifivation();
    } else {
        openGiftPopup();
    }
    scheduleUpdate();
    SoundHelper::getInstance()->playMenuSound();
}

// Defined here, where ResourcesUI is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
MainMenuScene::~MainMenuScene() = default;

void MainMenuScene::update(float dt) {
    GameCore::getInstance()->update(dt);
}

void MainMenuScene::showLanguagePicture() {
    engine::Node* placeholder = findNodeByName(layout, "labelPlaceholder");
    if (!placeholder) {
        return;
    }
    // Emptied first, so that showing the picture again replaces the old one instead of stacking on
    // it.
    placeholder->removeAllChildren();
    addPictureTo(layout, "labelPlaceholder", titlePlatePicture());
}

const char* MainMenuScene::titlePlatePicture() {
    // Every locale other than "ru" gets the English plate.
    const bool russian = Localization::getInstance()->currentLocale == "ru";
    return russian ? "Interface/MainMenu/ru.png" : "Interface/MainMenu/en.png";
}

void MainMenuScene::initButtons() {
    for (const char* name : {"btnPlay", "btnSetting", "btnLinkStore"}) {
        localizeTitle(layout, name);
    }
    onClick(layout, "btnPlay", [this] { openGameMap(); });
    onClick(layout, "btnSetting", [this] { openSetting(); });
    onClick(layout, "btnLinkStore", [this] { openStorePage(); });
}

void MainMenuScene::openGameMap() {
    // A second tap while the screen is changing must not navigate again; the flag is never
    // cleared, as a new menu is built on each entry.
    if (leaving) {
        return;
    }
    leaving = true;
    Navigation::shared().go(Navigation::Screen::Map);
}

void MainMenuScene::openSetting() {
    SettingPopup::open(this);
}

void MainMenuScene::openGiftPopup() {
    // The day check stores today's date, so a repeated call on the same day shows nothing.
    DailyPopup::open(this);
}

void MainMenuScene::openStorePage() {
    const std::string& address = GameConfig::shared().storePageUrl;
    if (address.rfind("https://", 0) != 0) {
        engine::Log::warning("the store page address \"" + address +
                             "\" is not an https address; not opened");
        return;
    }
    if (!urlOpener()(address)) {
        engine::Log::warning("could not open the store page " + address);
    }
}

void MainMenuScene::setUrlOpener(UrlOpen opener) {
    urlOpener() = std::move(opener);
}

void MainMenuScene::showPopupPushNotifivation() {
    auto& settings = engine::SettingsStore::shared();
    // Permission given earlier is not asked for again: the reminder is added at once and the gift
    // follows.
    if (settings.getBool(reminderKey, false)) {
        GameCore::getInstance()->stash->addPushMessage();
        openGiftPopup();
        return;
    }
    // Both answers end in hidePopup, which runs the hidden callback set below. Declining stores
    // nothing, so the question can come again on a later first run.
    Popup* popup = Popup::create(
        "Popups/SimplePopup.csb", this,
        [](Popup* self) {
            // Stored before addPushMessage, because the stash schedules reminders only when this
            // setting is on.
            engine::SettingsStore::shared().setBool(reminderKey, true);
            GameCore::getInstance()->stash->addPushMessage();
            self->hidePopup();
        },
        [](Popup* self) { self->hidePopup(); }, localized("message-push-popup"));
    // Without a popup no hidden callback would ever run, so the gift is offered directly.
    if (!popup) {
        openGiftPopup();
        return;
    }
    // The gift waits until the question has been answered either way.
    popup->setHiddenCallback([this] { openGiftPopup(); });
    popup->showPopup();
}
