/*
 * Stores the requested target first, then calls the handler if one is set.
 */
#include "game/battle/scene/BattleNavigation.h"

BattleNavigation& BattleNavigation::shared() {
    static BattleNavigation navigation;
    return navigation;
}

void BattleNavigation::go(Target target) {
    lastTarget_ = target;
    if (handler_) {
        handler_(target);
    }
}
