#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

// The control `name` under `root`, found breadth-first, as the kind the screen expects; nullptr when
// there is none (screens skip a missing control).
template <class Control = engine::Node> Control* findControl(engine::Node* root, const std::string& name) {
    if (root == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Control*>(root->findDescendantByName(name));
}

// The middle of `node`'s box on the screen: where a finger touches it.
engine::Vec2 centreOf(const engine::Node& node);

// A non-empty button title in a layout is a localization key; replaces it by its text.
void localizeTitle(engine::Node* button);
// When a touch ends on `control`: the click sound, then `action`. Nothing for a missing control.
void onTouchEnd(engine::Node* control, std::function<void()> action);
