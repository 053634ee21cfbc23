#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class TextLabel;
}

// The few things every screen does to the controls of its layout.

// The text of a localization key in the current language.
std::string localized(const std::string& key);

// Replaces the title of the button `name` under `root` (a localization key in the layout) by its text;
// an empty title, a missing control or a control that is no button is left alone.
void localizeTitle(engine::Node* root, const std::string& name);

// Replaces the text of the label `name` under `root` (a localization key in the layout) by its text;
// an empty text or a missing label is left alone.
void localizeText(engine::Node* root, const std::string& name);

// When a touch ends on the control `name` under `root`: the click sound, then `action`. A missing
// control is skipped.
void onClick(engine::Node* root, const std::string& name, std::function<void()> action);

// A switch button: bright while on, dimmed while off. A touch (after the click sound) runs `change`,
// which answers the new state. A missing button is skipped.
void wireSwitch(engine::Node* root, const std::string& name, bool on, std::function<bool()> change);

// "btnSound" and "btnMusic" under `root` as the switches of the sound effects and the music.
void wireSoundSwitches(engine::Node* root);

// Sets the text of the label `name` under `root`; a missing label is skipped.
void setLabelText(engine::Node* root, const std::string& name, const std::string& text);

// Adds a sprite of `picture` to the container `name` under `root`, centred in it and shrunk to fit
// when it is larger; a missing container is skipped.
void addPictureTo(engine::Node* root, const std::string& name, const std::string& picture);

// A text longer than the box that holds it in the layout (the label's parent) is drawn smaller rather
// than cut off; one that fits is drawn at its own size. Above 100 % text it wraps into the box first.
void fitToParent(engine::TextLabel& label);

// The player's text size from the settings store, for every text made from now on and at once for
// those under `root` (none when it is null).
void applyTextScale(engine::Node* root);
