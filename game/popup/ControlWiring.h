#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

// The few things every screen does to the controls of its layout.

// The text of a localization key in the current language.
std::string localized(const std::string& key);

// Replaces the title of the button `name` under `root` (a localization key in the layout) by its text;
// an empty title, a missing control or a control that is no button is left alone.
void localizeTitle(engine::Node* root, const std::string& name);

// When a touch ends on the control `name` under `root`: the click sound, then `action`. A missing
// control is skipped.
void onClick(engine::Node* root, const std::string& name, std::function<void()> action);

// Sets the text of the label `name` under `root`; a missing label is skipped.
void setLabelText(engine::Node* root, const std::string& name, const std::string& text);

// Adds a sprite of `picture` to the container `name` under `root`, centred in it and shrunk to fit
// when it is larger; a missing container is skipped.
void addPictureTo(engine::Node* root, const std::string& name, const std::string& picture);
