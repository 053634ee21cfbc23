/*
 * Lets keys and a gamepad play the battle by clicking the same buttons a finger would and by
 * moving an aim cursor. The input router calls `handle`, which presses buttons at once but only
 * records arrows and stick. `advance` turns that record into cursor movement on each update. The
 * aim point is shared by both and is passed to the screen while the fire key is held.
 */
#include "game/battle/scene/BattleKeys.h"

#include "engine/scene/ContentDrawing.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Widget.h"
#include "game/battle/scene/SceneControls.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int cursorZOrder = 100000;

// Cross hairs in a square: bright inside a dark edge, readable on any background.
class AimCursor : public engine::Node {
public:
    static constexpr float size = 84;

    AimCursor() {
        setName(BattleKeys::cursorName);
        setContentSize({size, size});
        setAnchorPoint({0.5f, 0.5f});
    }

protected:
    void draw(engine::DrawList& list, const engine::AffineTransform& world, float opacity) const override {
        const auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255));
        const engine::Color4B dark{20, 10, 0, alpha};
        const engine::Color4B bright{255, 90, 60, alpha};
        engine::drawFrame(list, world, {0, 0, size, size}, 10, dark);
        engine::drawFrame(list, world, {3, 3, size - 6, size - 6}, 4, bright);
        const float half = size * 0.5f;
        // The dark square covers 36 to 48 on both axes and the bright one 39 to 45, which leaves a
        // dark edge 3 wide around the centre dot.
        list.addQuad("", engine::BlendMode::Alpha, world, {half - 6, half - 6, 12, 12}, {0, 0, 1, 1}, dark);
        list.addQuad("", engine::BlendMode::Alpha, world, {half - 3, half - 3, 6, 6}, {0, 0, 1, 1}, bright);
    }
};

} // namespace

BattleKeys::BattleKeys(Screen& screen, const engine::Node& scene) : screen_(screen), scene_(scene) {
    // The listener is registered under the scene's address and captures `this`, so the destructor
    // has to remove it under the same address before this object goes.
    engine::InputRouter::addListener(
        &scene_, [this](engine::InputAction action, int value) { return handle(action, value); });
}

BattleKeys::~BattleKeys() {
    engine::InputRouter::removeListener(&scene_);
}

// Returns true for an action it knows, on release as well as on press. Buttons react to the press
// alone, while fire and the arrows need both.
bool BattleKeys::handle(engine::InputAction action, int value) {
    using engine::InputAction;
    const bool pressed = value != 0;
    switch (action) {
    case InputAction::Hero1:
    case InputAction::Hero2:
    case InputAction::Hero3:
    case InputAction::Hero4:
        if (pressed) {
            // The difference is the hero's index, so Hero3 gives 2. This relies on the four
            // enumerators following one another in order, as do the super-attack case and the
            // arrows below.
            pressHeroButton(static_cast<int>(action) - static_cast<int>(InputAction::Hero1), false);
        }
        return true;
    case InputAction::Super1:
    case InputAction::Super2:
    case InputAction::Super3:
    case InputAction::Super4:
        if (pressed) {
            pressHeroButton(static_cast<int>(action) - static_cast<int>(InputAction::Super1), true);
        }
        return true;
    case InputAction::SuperSelected:
        if (pressed) {
            pressHeroButton(selectedHeroIndex(), true);
        }
        return true;
    case InputAction::Next:
    case InputAction::Previous:
        if (pressed) {
            pressSelectedHero(action == InputAction::Next ? 1 : -1);
        }
        return true;
    case InputAction::Pause:
        if (pressed) {
            pressHudButton("btnPause");
        }
        return true;
    case InputAction::Speed:
        if (pressed) {
            pressHudButton("btnSpeed");
        }
        return true;
    case InputAction::Confirm:
        fire(pressed);
        return true;
    case InputAction::Up:
    case InputAction::Down:
    case InputAction::Left:
    case InputAction::Right:
        // The slots are 0 up, 1 down, 2 left and 3 right, which is how `advance` reads them.
        arrows_[static_cast<int>(action) - static_cast<int>(InputAction::Up)] = pressed;
        return true;
    case InputAction::AimX:
        stick_.x = static_cast<float>(value) / engine::stickFullDeflection;
        return true;
    case InputAction::AimY:
        stick_.y = static_cast<float>(value) / engine::stickFullDeflection;
        return true;
    }
    return false;
}

void BattleKeys::advance(float dt) {
    if (firing_ && engine::FocusNavigator::shared().activeScope() != &scene_) {
        fire(false); // a popup came up over the held key: its release goes to the popup
    }
    // Opposite arrows held together cancel out to 0.
    const engine::Vec2 keys{(arrows_[3] ? 1.0f : 0.0f) - (arrows_[2] ? 1.0f : 0.0f),
                            (arrows_[0] ? 1.0f : 0.0f) - (arrows_[1] ? 1.0f : 0.0f)};
    const float length = std::hypot(keys.x, keys.y);
    // Keys are brought to length 1, so up and right together give about 0.71 on each axis and a
    // diagonal is no faster than a straight move. The stick is added as it is, so a light tilt
    // moves slowly.
    const engine::Vec2 tilt{(length > 0 ? keys.x / length : 0) + stick_.x,
                            (length > 0 ? keys.y / length : 0) + stick_.y};
    if (tilt.x == 0 && tilt.y == 0) {
        return;
    }
    // Comes before the move, because the first call puts the aim in the middle of the field and
    // would otherwise overwrite it.
    showCursor();
    const engine::Rect field = screen_.aimField();
    // Scaled by `dt`, so the speed does not depend on the frame rate, and kept within the aim
    // field on each axis.
    aim_ = {std::clamp(aim_.x + tilt.x * cursorSpeed * dt, field.minX(), field.maxX()),
            std::clamp(aim_.y + tilt.y * cursorSpeed * dt, field.minY(), field.maxY())};
    engine::Node& layout = screen_.keysLayout();
    if (auto* cursor = layout.childByName(cursorName)) {
        cursor->setPosition(layout.convertToNodeSpace(aim_));
    }
    if (firing_) {
        screen_.moveAim(aim_);
    }
}

void BattleKeys::fire(bool held) {
    // Repeats are dropped, so each `beginAim` is followed by one `endAim` before the next. It also
    // makes a late key release harmless after `advance` has already let go.
    if (held == firing_) {
        return;
    }
    firing_ = held;
    if (held) {
        // Has to run before `beginAim`, since it gives the aim its first position.
        showCursor();
        screen_.beginAim(aim_);
    } else {
        screen_.endAim();
    }
}

void BattleKeys::showCursor() {
    if (!cursorPlaced_) {
        cursorPlaced_ = true;
        const engine::Rect field = screen_.aimField();
        aim_ = {field.minX() + field.size.width * 0.5f, field.minY() + field.size.height * 0.5f};
    }
    engine::Node& layout = screen_.keysLayout();
    // The aim is centred only once, but the node is looked up each time. If the layout no longer
    // holds the cursor, a new one appears at the last aim.
    if (layout.childByName(cursorName) == nullptr) {
        auto* cursor = layout.addChild(std::make_unique<AimCursor>(), cursorZOrder);
        cursor->setPosition(layout.convertToNodeSpace(aim_));
    }
}

void BattleKeys::pressHeroButton(int index, bool superAttack) const {
    const std::vector<Screen::Hero> heroes = screen_.keyHeroes();
    // With two heroes in the battle, the keys for the third and fourth do nothing.
    if (index < 0 || index >= static_cast<int>(heroes.size())) {
        return;
    }
    const Screen::Hero& hero = heroes[static_cast<std::size_t>(index)];
    engine::Node* holder = superAttack ? hero.superAttack : hero.slot;
    if (auto* button = findControl<engine::Widget>(holder, superAttack ? "btnSa" : "btnCharacter")) {
        button->click(); // nothing while it is hidden or disabled, as for a finger
    }
}

int BattleKeys::selectedHeroIndex() const {
    const std::vector<Screen::Hero> heroes = screen_.keyHeroes();
    const auto selected =
        std::find_if(heroes.begin(), heroes.end(), [](const Screen::Hero& hero) { return hero.selected; });
    // With no hero selected the first one stands in, so the index is 0 even for an empty list.
    // `pressHeroButton` checks the range again.
    return selected == heroes.end() ? 0 : static_cast<int>(selected - heroes.begin());
}

void BattleKeys::pressSelectedHero(int offset) const {
    const std::vector<Screen::Hero> heroes = screen_.keyHeroes();
    const int count = static_cast<int>(heroes.size());
    // The next hero whose button takes a press (the dead are skipped).
    const int from = selectedHeroIndex();
    for (int step = 1; step < count; ++step) {
        // The second modulo brings a negative remainder back into range: from 0 going back among
        // four heroes, -1 becomes 3. Steps stop short of `count`, so the current hero is not
        // pressed again, and with no heroes the division by zero is not reached.
        const int index = ((from + offset * step) % count + count) % count;
        auto* button =
            findControl<engine::Widget>(heroes[static_cast<std::size_t>(index)].slot, "btnCharacter");
        if (button != nullptr && button->isClickable()) {
            button->click();
            return;
        }
    }
}

void BattleKeys::pressHudButton(const std::string& name) const {
    if (auto* button = findControl<engine::Widget>(&screen_.keysLayout(), name)) {
        button->click();
    }
}
