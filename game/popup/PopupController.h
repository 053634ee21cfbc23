#pragma once

// A dialog class that builds a Popup on its layout and wires the controls the popup does not know.
// The popup keeps its controller for as long as it lives (Popup::keepController), so the controller
// never outlives the controls it wired and never answers for a popup that is gone.
class PopupController {
public:
    virtual ~PopupController() = default;
};
