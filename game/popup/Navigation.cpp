/*
 * Records the requested screen before calling the handler, so lastScreen() is already current
 * inside it.
 */
#include "game/popup/Navigation.h"

Navigation& Navigation::shared() {
    static Navigation navigation;
    return navigation;
}

void Navigation::go(Screen screen, Transition transition) {
    lastScreen_ = screen;
    if (handler_) {
        handler_(screen, transition);
    }
}
