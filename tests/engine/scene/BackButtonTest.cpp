/*
 * Checks that a press goes to the newest listener alone and that press() tells whether anyone took
 * it. Listeners are shared by the whole process, so the test has to leave none behind.
 */
#include "engine/scene/BackButton.h"

#include <gtest/gtest.h>
#include <string>

using engine::BackButton;

namespace {

TEST(BackButtonTest, TheNewestListenerTakesThePressUntilItLeaves) {
    std::string heard;
    // Only the addresses are used, as the listeners' keys; the values do not matter.
    const int screen = 0, dialog = 0;
    EXPECT_FALSE(BackButton::press());

    BackButton::addListener(&screen, [&] { heard += "screen "; });
    BackButton::addListener(&dialog, [&] {
        heard += "dialog ";
        BackButton::removeListener(&dialog); // closes itself
    });
    // The first press makes the dialog remove itself, so the second one reaches the screen.
    EXPECT_TRUE(BackButton::press());
    EXPECT_TRUE(BackButton::press());
    BackButton::addListener(&screen, [&] { heard += "screen again "; }); // replaces, not doubles
    BackButton::press();
    BackButton::removeListener(&screen);
    EXPECT_FALSE(BackButton::press());
    EXPECT_EQ(heard, "dialog screen screen again ");
}

} // namespace
