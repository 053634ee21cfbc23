#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/InputBindings.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The battle played by keys and a game controller: hero keys and the shoulder buttons press the
// heroes' buttons, the super-attack keys their super-attack buttons, the pause and speed keys the HUD's
// buttons (so every lesson's and popup's rule applies as to a finger); arrows and the left stick move
// an aim cursor over the field, and holding Confirm fires at it as a finger held there would.
class BattleKeys {
public:
    // What a battle screen (the battle, the gallery) lends its keys.
    class Screen {
    public:
        // One hero's slot (its "btnCharacter") and super-attack group (its "btnSa", or none).
        struct Hero {
            engine::Node* slot;
            engine::Node* superAttack;
            bool selected;
        };
        // Aiming as a finger held on the screen at `point` would.
        virtual void beginAim(engine::Vec2 point) = 0;
        virtual void moveAim(engine::Vec2 point) = 0;
        virtual void endAim() = 0;
        // The layout with the HUD's "btnPause" and "btnSpeed"; the cursor is drawn in it.
        virtual engine::Node& keysLayout() const = 0;
        // Where the cursor may go, in screen coordinates.
        virtual engine::Rect aimField() const = 0;
        // In the order the number keys name them; none where there is no hero to choose.
        virtual std::vector<Hero> keyHeroes() const { return {}; }

    protected:
        ~Screen() = default;
    };

    static constexpr const char* cursorName = "aimCursor";
    static constexpr float cursorSpeed = 900; // design points a second, at full tilt

    // `scene`: the screen's scene, whose keys these are.
    BattleKeys(Screen& screen, const engine::Node& scene);
    ~BattleKeys();
    BattleKeys(const BattleKeys&) = delete;
    BattleKeys& operator=(const BattleKeys&) = delete;

    // Moves the cursor as the held arrows and the stick say.
    void advance(float dt);
    bool handle(engine::InputAction action, int value);
    // Where the cursor aims, in screen coordinates.
    engine::Vec2 aim() const { return aim_; }

private:
    // The `index`th hero's button, or its super-attack button.
    void pressHeroButton(int index, bool superAttack) const;
    void pressSelectedHero(int offset) const;
    int selectedHeroIndex() const;
    void pressHudButton(const std::string& name) const;
    void fire(bool held);
    void showCursor();

    Screen& screen_;
    const engine::Node& scene_;
    engine::Vec2 aim_;
    engine::Vec2 stick_;                            // -1 to 1 each way
    bool arrows_[4] = {false, false, false, false}; // up, down, left, right
    bool firing_ = false;
    bool cursorPlaced_ = false;
};
