#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <functional>
#include <string>

class Popup;

// What a hero does and what its super attack does, shown the first time the hero comes into a
// battle: the hero's and the super attack's pictures and texts and a looping super-attack charge.
// Its popup owns it; the opener sets the close callback after opening.
class InfoCharacterPopup : public PopupController {
public:
    // Opens the dialog over `parent` for the hero `heroName` ("character-2"). Nothing when the popup
    // cannot be built.
    static InfoCharacterPopup* open(engine::Node* parent, const std::string& heroName);

    Popup* getPopup() const { return popup; }

    std::function<void()> closeCallback;

private:
    template <class Controller, class... Args> friend Controller* openOwnedByPopup(Args&&... args);

    InfoCharacterPopup(engine::Node* parent, const std::string& heroName);
    void showPictures(int heroIndex);

    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
