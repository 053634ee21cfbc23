/*
 * Checks the small state machine that decides whether a touch on a widget counts as a click. The
 * first test replays scripted touches through begin(), move(), end() and cancel(); the second
 * follows the pressed look while the finger leaves and returns.
 */
#include "engine/ui/PressTracker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::PressTracker;

// Scripted touches: B/M/E/C for began, moved, ended, cancelled; i/o for inside or outside.
TEST(PressTrackerTest, ClicksOnlyWhenTheTouchBeganAndEndedInside) {
    struct Case {
        std::vector<std::string> script;
        bool clicked;
    };
    const Case cases[] = {
        {{"Bi", "Ei"}, true},        {{"Bi", "Mo", "Mi", "Ei"}, true}, // wandered off and came back
        {{"Bi", "Mo", "Eo"}, false},                                   // ended outside
        {{"Bi", "Mi", "Eo"}, false}, {{"Bo", "Mi", "Ei"}, false},      // began outside
        {{"Bi", "C", "Ei"}, false}, // cancelled (a scroll view took the touch)
    };
    for (const Case& c : cases) {
        PressTracker tracker;
        bool clicked = false;
        std::string trace;
        for (const std::string& step : c.script) {
            // "C" has no second letter and counts as outside, which does not matter because
            // cancel() takes no position.
            const bool inside = step.size() > 1 && step[1] == 'i';
            trace += step + " ";
            switch (step[0]) {
            case 'B':
                tracker.begin(inside);
                break;
            case 'M':
                tracker.move(inside);
                break;
            case 'E':
                // end() stands on the left so that it runs even when clicked is already true; the
                // other way round, || would skip it.
                clicked = tracker.end(inside) || clicked;
                break;
            default:
                tracker.cancel();
            }
        }
        EXPECT_EQ(clicked, c.clicked) << trace;
        // Whatever the outcome, the tracker must be ready for the next touch.
        EXPECT_EQ(tracker.state(), PressTracker::State::Idle) << trace;
    }
}

TEST(PressTrackerTest, PressedLookOnlyWhileTheFingerIsOnTheWidget) {
    PressTracker tracker;
    EXPECT_TRUE(tracker.begin(true));
    EXPECT_TRUE(tracker.isPressed());
    tracker.move(false);
    EXPECT_FALSE(tracker.isPressed());
    EXPECT_EQ(tracker.state(), PressTracker::State::PressedOutside);
    tracker.move(true);
    EXPECT_TRUE(tracker.isPressed());
}
