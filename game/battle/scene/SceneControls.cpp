/*
 * Helpers for controls found in layouts: the screen centre of a node, the translation of button
 * titles, and touch handlers with a click sound.
 */
#include "game/battle/scene/SceneControls.h"

#include "engine/ui/Button.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    return {box.minX() + box.size.width * 0.5f, box.minY() + box.size.height * 0.5f};
}

// Call it once per button: a second call would look up the translated text as a key, and a text
// that is no key comes back as "_key_..._".
void localizeTitle(engine::Node* button) {
    auto* withTitle = dynamic_cast<engine::Button*>(button);
    if (withTitle != nullptr && !withTitle->titleText().empty()) {
        withTitle->setTitleText(Localization::getInstance()->trans(withTitle->titleText(), "", ""));
    }
}

void onTouchEnd(engine::Node* control, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::Widget*>(control);
    if (widget == nullptr) {
        return;
    }
    // `action` is called unchecked, so it must not be empty.
    widget->setClickCallback([action = std::move(action)] {
        SoundHelper::getInstance()->playClickSound();
        action();
    });
}
