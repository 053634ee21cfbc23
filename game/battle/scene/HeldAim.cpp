/*
 * Passes a hold to the level manager as begin, moves and end; `aiming` keeps out a hold begun off
 * the field and a repeated end.
 */
#include "game/battle/scene/HeldAim.h"

#include "game/battle/model/LevelManager.h"

void HeldAim::begin(LevelManager& manager, engine::Vec2 at, bool onField) {
    point = at;
    aiming = onField;
    if (aiming) {
        manager.beginTouchEvent(point);
    }
}

void HeldAim::move(LevelManager& manager, engine::Vec2 at) {
    if (aiming) {
        point = at;
        manager.changeTouchPoint(point);
    }
}

void HeldAim::end(LevelManager& manager) {
    if (aiming) {
        aiming = false;
        manager.endTouchEvent();
    }
}
