/*
 * Checks that listeners for a key stack up by owner, that a press reaches the newest one, and that
 * press() reports whether anybody heard it. Calls are recorded in one string, so the final
 * comparison covers their order and number.
 */
#include "engine/scene/KeyPress.h"

#include <gtest/gtest.h>
#include <string>

using engine::KeyPress;

namespace {

TEST(KeyPressTest, APressGoesToTheNewestListenerOfThatKeyOnly) {
    std::string heard;
    // Only the addresses matter: they tell the two owners apart.
    const int battle = 0, popup = 0;
    EXPECT_FALSE(KeyPress::press("F"));

    KeyPress::addListener(&battle, "F", [&] { heard += "battle F "; });
    KeyPress::addListener(&battle, "Tab", [&] { heard += "battle Tab "; });
    KeyPress::addListener(&popup, "F", [&] {
        heard += "popup F ";
        // The listener is removed during its own call, so the second press of F falls through to
        // battle.
        KeyPress::removeListener(&popup); // closes itself
    });
    EXPECT_TRUE(KeyPress::press("F"));
    EXPECT_TRUE(KeyPress::press("F"));
    EXPECT_TRUE(KeyPress::press("Tab"));
    EXPECT_FALSE(KeyPress::press("G"));
    KeyPress::addListener(&battle, "F", [&] { heard += "battle F again "; }); // replaces, not doubles
    KeyPress::press("F");
    KeyPress::removeListener(&battle);
    EXPECT_FALSE(KeyPress::press("F"));
    EXPECT_FALSE(KeyPress::press("Tab"));
    EXPECT_EQ(heard, "popup F battle F battle Tab battle F again ");
}

} // namespace
