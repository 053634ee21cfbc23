#pragma once

#include "game/popup/Popup.h"

#include <functional>
#include <memory>
#include <utility>

// What the battle's dialogs have in common: they belong to their popup, their buttons run a
// callback the opener may have set, and two of them sell a restart for one energy.

// Builds a dialog class and hands it to the popup it made, which keeps it for as long as it can be
// touched. Nothing (and no controller) when the popup could not be built.
template <class Controller, class... Args> Controller* openOwnedByPopup(Args&&... args) {
    std::unique_ptr<Controller> made(new Controller(std::forward<Args>(args)...));
    Controller* controller = made.get();
    Popup* popup = controller->getPopup();
    if (!popup) {
        return nullptr;
    }
    popup->keepController(std::move(made));
    return controller;
}

// Runs `callback` when it is set.
void runIfSet(const std::function<void()>& callback);

// Runs `callback` when it is set, then hides the popup.
void runThenHide(Popup& popup, const std::function<void()>& callback);

// A restart costs one energy: when it can be taken, `restart` runs and the popup hides; otherwise
// nothing is taken, `noEnergy` runs (the energy offer) and the popup stays open.
void restartForOneEnergy(Popup& popup, const std::function<void()>& restart,
                         const std::function<void()>& noEnergy);
