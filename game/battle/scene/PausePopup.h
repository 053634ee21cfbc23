#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <functional>

class Popup;

// The battle's pause dialog: back to the battle, a restart for one energy, the way out to the menu,
// the sound and music switches, and the keys and controller buttons under it; the pause key (P, Start)
// resumes as "btnBack" does. Its popup owns it; the opener
// sets the callbacks after opening, and the buttons read them when touched.
class PausePopup : public PopupController {
public:
    // Opens the dialog over `parent`. Without restart the other two buttons close up around the
    // centre. Nothing when the popup cannot be built.
    static PausePopup* open(engine::Node* parent, bool showRestart);
    ~PausePopup() override;

    Popup* getPopup() const { return popup; }

    std::function<void()> resumeCallback;
    std::function<void()> restartCallback;
    std::function<void()> noEnergyCallback;
    std::function<void()> menuCallback;

    // Between "btnBack" and "btnMenu" when they stand alone.
    static constexpr float stackedGap = 50;

private:
    template <class Controller, class... Args> friend Controller* openOwnedByPopup(Args&&... args);

    PausePopup(engine::Node* parent, bool showRestart);
    void stackWithoutRestart();

    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
