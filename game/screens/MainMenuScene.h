#pragma once

#include "engine/scene/Scene.h"
#include "game/data/Stash.h"

#include <functional>
#include <memory>
#include <string>

class ResourcesUI;

// The title screen: play, settings, the store page of the maker's other games, the resource bar and
// the language picture. On the first menu of a process it asks whether the player wants energy
// reminders; on every build it then offers the daily gift when one is due. Built anew each time it is
// entered, so a language chosen in the settings shows at once.
class MainMenuScene : public engine::Scene {
public:
    // Opens a web address; the desktop's browser unless a test puts its own.
    using UrlOpen = std::function<bool(const std::string&)>;

    // Whether the player allowed energy reminders (the stash schedules them only then).
    static inline const std::string& reminderKey = Stash::pushNotificationStateKey;

    MainMenuScene();
    ~MainMenuScene() override;

    void update(float dt) override;

    void openGameMap();
    void openSetting();
    void openGiftPopup();
    void showPopupPushNotifivation();
    void openStorePage();

    static void setUrlOpener(UrlOpen opener);

    // The game's title plate in the chosen language (the splash shows it too).
    static const char* titlePlatePicture();

private:
    void initButtons();
    void showLanguagePicture();

    engine::Node* layout = nullptr; // owned as a child
    std::unique_ptr<ResourcesUI> resources;
    bool leaving = false;
};
