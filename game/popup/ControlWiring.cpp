/*
 * Helpers that find a control by name under a root and give it text, a picture or a click action.
 * Clicks set up here pass through `onClick`, which `wireSwitch` builds on and `wireSoundSwitches`
 * uses in turn, so the click sound comes from one place. A failed lookup ends the helper quietly,
 * which lets screens share wiring although their layouts differ.
 */
#include "game/popup/ControlWiring.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"
#include "game/popup/findNodeByName.h"

#include <algorithm>

std::string localized(const std::string& key) {
    return Localization::getInstance()->trans(key, "", "");
}

void localizeTitle(engine::Node* root, const std::string& name) {
    auto* button = findNodeByName<engine::Button>(root, name);
    if (button && !button->titleText().empty()) {
        // The text takes the place of its key, so a second call would look up the translated text
        // as if it were a key.
        button->setTitleText(localized(button->titleText()));
    }
}

void localizeText(engine::Node* root, const std::string& name) {
    auto* label = findNodeByName<engine::TextLabel>(root, name);
    if (label && !label->text().empty()) {
        label->setText(localized(label->text()));
    }
}

void onClick(engine::Node* root, const std::string& name, std::function<void()> action) {
    auto* control = findNodeByName<engine::Widget>(root, name);
    if (!control) {
        return;
    }
    control->setClickCallback([action = std::move(action)] {
        SoundHelper::getInstance()->playClickSound();
        // Calling an empty std::function throws; a control without an action just makes the click
        // sound.
        if (action) {
            action();
        }
    });
}

void wireSwitch(engine::Node* root, const std::string& name, bool on, std::function<bool()> change) {
    auto* button = findNodeByName<engine::Button>(root, name);
    if (!button) {
        return;
    }
    button->setBright(on);
    // The brightness follows the answer of `change` rather than flipping, so the button shows the
    // real state. `change` must hold a function, as it is called unchecked.
    onClick(root, name, [button, change = std::move(change)] { button->setBright(change()); });
}

void wireSoundSwitches(engine::Node* root) {
    SoundHelper* sound = SoundHelper::getInstance();
    wireSwitch(root, "btnSound", sound->isSoundOn(),
               [] { return SoundHelper::getInstance()->changeSoundState(); });
    wireSwitch(root, "btnMusic", sound->isMusicOn(),
               [] { return SoundHelper::getInstance()->changeMusicState(); });
}

void setLabelText(engine::Node* root, const std::string& name, const std::string& text) {
    if (auto* label = findNodeByName<engine::TextLabel>(root, name)) {
        label->setText(text);
    }
}

void addPictureTo(engine::Node* root, const std::string& name, const std::string& picture) {
    engine::Node* holder = findNodeByName(root, name);
    if (!holder) {
        return;
    }
    auto sprite = std::make_unique<engine::Sprite>(picture);
    const engine::Size room = holder->contentSize();
    const engine::Size size = sprite->contentSize();
    // An empty picture or holder keeps scale 1, which also avoids dividing by zero.
    if (room.width > 0 && room.height > 0 && size.width > 0 && size.height > 0) {
        // A 200 x 200 picture in a 100 x 50 room gets min(1, 0.5, 0.25) = 0.25 and is drawn 50 x
        // 50; the 1 keeps small pictures from growing.
        sprite->setScale(std::min({1.0f, room.width / size.width, room.height / size.height}));
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(room.width / 2, room.height / 2);
    holder->addChild(std::move(sprite));
}

void fitToParent(engine::TextLabel& label) {
    // The parent's size is read once, here, so call this after the label is attached and its
    // parent has its final size.
    label.setBox(label.parent() ? label.parent()->contentSize() : engine::Size());
    label.setWrapping(engine::TextLabel::Wrapping::WhenScaled);
}

void applyTextScale(engine::Node* root) {
    // The scale is set before the refit so that existing texts are fitted with the new value. The
    // cast keeps the fraction: 130 gives 1.3, where integer division would give 1.
    engine::TextLabel::setTextScale(static_cast<float>(AccessibilitySettings::textScalePercent()) / 100);
    if (root) {
        engine::TextLabel::refitTexts(*root);
    }
}
