#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <functional>
#include <memory>
#include <string>

// The node every dialog is built on: loads a layout, centres and scales it for the screen, fades it in,
// wires "btnConfirm" and "btnClose" to callbacks, shows a message in "labelDescription", and removes
// itself when hidden. A popup is modal: while it is shown no touch reaches what lies behind it, and the
// back key presses its way out ("btnClose" and the like; a popup with none wired stays open); keys and
// controller buttons move a focus between its controls alone.
class Popup : public engine::Node {
public:
    using Callback = std::function<void(Popup*)>;

    static constexpr float fadeInSeconds = 0.3f;

    // Builds the popup on `layoutFile`, invisible until showPopup(), and adds it to `parent` (or, with
    // no parent, to the running scene, which then owns it). The description is shown as given (it is
    // already localized); the confirm title is a localization key, empty to keep the layout's title.
    // Nothing when the layout cannot be read or there is nothing to own the popup. Each layout file is
    // read once per process: a popup opened again is built from the parsed file.
    static Popup* create(const std::string& layoutFile, engine::Node* parent, Callback confirm,
                         Callback close, const std::string& description = "",
                         const std::string& confirmTitle = "");
    ~Popup() override;

    void showPopup();
    // Removes the popup from its parent (it ends with the frame), then runs the hidden callback.
    void hidePopup();
    // The layout's root, where dialog classes look up their own controls.
    engine::Node* getPopup() const { return popup; }
    void initControlsCallbacks();

    void setHiddenCallback(std::function<void()> callback) { hiddenCallback = std::move(callback); }
    // The popup owns the dialog class built on it; it goes with the popup.
    void keepController(std::unique_ptr<PopupController> controller) { controller_ = std::move(controller); }

private:
    Popup() = default;
    void becomeModal();
    void pressClose();

    engine::Node* popup = nullptr; // owned as this node's child
    Callback confirmCallback;
    Callback closeCallback;
    std::function<void()> hiddenCallback;
    std::string description;
    std::string confirmTitle;
    std::unique_ptr<PopupController> controller_;
};
