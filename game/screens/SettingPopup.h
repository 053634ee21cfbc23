#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <string>

class Popup;

// The main menu's settings: the sound and music switches, the language chooser (left and right
// through the languages of the localization file, the current one shown as a picture), the battle's
// feedback switches and the accessibility ones (colour-blind-safe palette, text size stepping through
// 100, 125 and 150 %, screen shake, reduced flashing). Each change is stored at once by the service
// that owns it; a new text size shows at once on every text; closing rebuilds the menu, at once, in
// the language chosen. Its popup owns it.
class SettingPopup : public PopupController {
public:
    // Opens the dialog over `parent` (the main menu). Nothing when the popup cannot be built.
    static SettingPopup* open(engine::Node* parent);

    void setLocaleImage(const std::string& code);
    Popup* getPopup() const { return popup; }

private:
    template <class Controller, class... Args> friend Controller* openOwnedByPopup(Args&&... args);

    explicit SettingPopup(engine::Node* parent);
    // A battle feedback switch: bright while the setting under `key` is on.
    static void wireFeelSwitch(engine::Node* layout, const char* button, const char* key);
    static void wireAccessibility(engine::Node* layout);
    static std::string percentTitle(int percent);

    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
