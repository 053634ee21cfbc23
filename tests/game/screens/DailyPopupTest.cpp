/*
 * Exercises the daily gift calendar against a controlled clock, in-memory checks of the stored
 * date and streak, and taps on the popup itself. Tests set the last check date and streak in the
 * settings, open the popup in the fixture's scene, and then read which day is on offer, what was
 * stored and how the gold changed. Opening matters as much as collecting: it stores the new date
 * and streak, so a second open on the same day returns null and each further gift needs a new
 * date.
 */
#include "game/screens/DailyPopup.h"

#include "ScreenTest.h"
#include "engine/base/WallClock.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"

#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t oneDay = 86400;
// 10 March 2026, 10:00 UTC.
constexpr std::int64_t morning = 1'773'136'800;

} // namespace

class DailyPopupTest : public ScreenTest {
protected:
    DailyPopupTest() {
        // Day counting goes through local time, so the zone is fixed before any date is read, and
        // tzset makes the C library take it up. In a zone of UTC+8 the six hours added in the
        // first test would already cross midnight, and its expected 0 would be wrong.
        setenv("TZ", "UTC", 1);
        tzset();
        harness.clock().set(morning);
    }

    // As if the last check had been `daysAgo` days before today, at some time of that day.
    void lastCheckedDaysAgo(int daysAgo, int streak) {
        // The extra hour puts the stored check at 11:00, later in its day than the clock's 10:00.
        // With daysAgo 1 that is 9 March 11:00, only 23 hours back, yet it must count as one day
        // because dates are compared, not elapsed hours.
        const std::tm then = engine::WallClock::localTime(morning - daysAgo * oneDay + 3600);
        harness.settings().setInt(DailyPopup::dayKey, then.tm_mday);
        // The fields keep the ranges of std::tm: months count from 0 and years from 1900, so March
        // 2026 is stored as 2 and 126.
        harness.settings().setInt(DailyPopup::monthKey, then.tm_mon);
        harness.settings().setInt(DailyPopup::yearKey, then.tm_year);
        harness.settings().setInt(DailyPopup::streakKey, streak);
    }
    // The day whose rays shine; 0 when none does.
    int offeredDay(DailyPopup& daily) {
        // Scans all five days instead of stopping at the first match, so a second shining day
        // fails the test too.
        int offered = 0;
        for (int day = 1; day <= 5; ++day) {
            engine::Node* gift = findNodeByName(daily.getPopup()->getPopup(), "gift" + std::to_string(day));
            if (findNodeByName(gift, "shineNode")->isVisible()) {
                EXPECT_EQ(offered, 0) << "two days on offer";
                offered = day;
            }
        }
        return offered;
    }
    engine::Node* gift(DailyPopup& daily, int day) {
        return findNodeByName(daily.getPopup()->getPopup(), "gift" + std::to_string(day));
    }
    // Looks in the scene by name instead of through a DailyPopup pointer, so it can be asked after
    // the popup has closed.
    bool isOpen() const { return findNodeByName(scene, "DailyPopup") != nullptr; }
};

// The check is not a plain query: it writes today's date when it finds a new day. That is why the
// second call after the three-day jump returns 0 with the clock untouched.
TEST_F(DailyPopupTest, DaysSinceTheLastCheckAndTheFirstCheckEver) {
    EXPECT_EQ(DailyPopup::chechDayOut(), 1); // never checked: a new player sees day 1
    EXPECT_EQ(harness.settings().getInt(DailyPopup::dayKey, 0), 10);
    EXPECT_EQ(harness.settings().getInt(DailyPopup::monthKey, 0), 2);
    EXPECT_EQ(harness.settings().getInt(DailyPopup::yearKey, 0), 126);
    harness.clock().advance(6 * 3600);
    EXPECT_EQ(DailyPopup::chechDayOut(), 0); // later the same day
    harness.clock().advance(oneDay);
    EXPECT_EQ(DailyPopup::chechDayOut(), 1);
    harness.clock().advance(3 * oneDay);
    EXPECT_EQ(DailyPopup::chechDayOut(), 3);
    EXPECT_EQ(DailyPopup::chechDayOut(), 0);
    // Across the end of the year: from 31 December to 10 March.
    harness.clock().set(morning);
    harness.settings().setInt(DailyPopup::dayKey, 31);
    harness.settings().setInt(DailyPopup::monthKey, 11);
    harness.settings().setInt(DailyPopup::yearKey, 125);
    // 31 days of January, 28 of February and 10 of March make 69.
    EXPECT_EQ(DailyPopup::chechDayOut(), 69);
}

TEST_F(DailyPopupTest, TheRowGoesOnFromYesterdayAndStartsAgainOtherwise) {
    struct Case {
        int daysAgo, streak, offered;
    };
    // Yesterday with streak 2 goes on to day 3. A gap of three or two days starts again at 1, and
    // so does streak 5, as there is no sixth day. Streak 0 from yesterday gives day 1.
    for (const Case& c : std::vector<Case>{{1, 2, 3}, {3, 4, 1}, {1, 5, 1}, {1, 0, 1}, {2, 1, 1}}) {
        lastCheckedDaysAgo(c.daysAgo, c.streak);
        DailyPopup* daily = DailyPopup::open(scene);
        ASSERT_NE(daily, nullptr) << c.daysAgo << "/" << c.streak;
        EXPECT_EQ(offeredDay(*daily), c.offered) << c.daysAgo << "/" << c.streak;
        // Nothing has been collected yet: opening alone stores the offered day as the streak.
        EXPECT_EQ(harness.settings().getInt(DailyPopup::streakKey, -1), c.offered);
        // The next case opens another popup in the same scene, so this one is hidden and given a
        // frame first.
        daily->getPopup()->hidePopup();
        harness.stepFrames(1);
    }
}

TEST_F(DailyPopupTest, TheCalendarShowsEveryDayWithItsTextAndPicture) {
    DailyPopup* daily = DailyPopup::open(scene);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(harness.text("labelTitle"), "Daily gifts");
    engine::Node* third = gift(*daily, 3);
    EXPECT_EQ(findNodeByName<engine::TextLabel>(third, "labelDay")->text(), "3 day");
    EXPECT_EQ(findNodeByName<engine::TextLabel>(third, "labelDescription")->text(),
              "A super attack for every hero");
    EXPECT_EQ(findNodeByName(third, "iconPlaceholder")->childCount(), 1u);
    EXPECT_EQ(offeredDay(*daily), 1);

    // Once shown, not again the same day.
    daily->getPopup()->hidePopup();
    harness.stepFrames(1);
    EXPECT_EQ(DailyPopup::open(scene), nullptr);
}

TEST_F(DailyPopupTest, OnlyTheDayOnOfferCanBeCollected) {
    lastCheckedDaysAgo(1, 1);
    DailyPopup* daily = DailyPopup::open(scene);
    harness.stepSeconds(0.3f);
    // Read after opening, so that the later difference is the gift alone.
    const int gold = stash->gold;
    tapIn(gift(*daily, 3), "btnGift");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(stash->gold, gold);
    tapIn(gift(*daily, 2), "btnGift"); // day 2: two gold
    EXPECT_EQ(stash->gold, gold + 2);
    EXPECT_FALSE(isOpen());
}

TEST_F(DailyPopupTest, TheDayOnOfferSaysTakeInThePlayersLanguageAndATapThereCollects) {
    for (const auto& [language, take] : {std::pair{"en", "Take"}, std::pair{"ru", "Забрать"}}) {
        Localization::getInstance()->setLocale(language);
        // The previous pass used up the day, so the stored date goes back to yesterday for each
        // language.
        lastCheckedDaysAgo(1, 1);
        DailyPopup* daily = DailyPopup::open(scene);
        ASSERT_NE(daily, nullptr);
        harness.stepSeconds(0.3f);
        for (int day = 1; day <= 5; ++day) {
            EXPECT_EQ(findNodeByName(gift(*daily, day), "takeBadge")->isVisible(), day == 2) << day;
        }
        EXPECT_EQ(findNodeByName<engine::TextLabel>(gift(*daily, 2), "labelTake")->text(), take);
        const int gold = stash->gold;
        tapIn(gift(*daily, 2), "takeBadge"); // day 2: two gold
        EXPECT_EQ(stash->gold, gold + 2) << language;
        EXPECT_FALSE(isOpen()) << language;
        harness.stepFrames(1);
    }
    // The localization object is shared, so the language is put back for whatever runs next.
    Localization::getInstance()->setLocale("en");
}

TEST_F(DailyPopupTest, ClosingFromOutsideGrantsNothingButUsesUpTheDay) {
    lastCheckedDaysAgo(1, 1);
    DailyPopup* daily = DailyPopup::open(scene);
    harness.stepSeconds(0.3f);
    const int gold = stash->gold;
    tapIn(daily->getPopup()->getPopup(), "bg"); // on the popup itself: nothing happens
    EXPECT_TRUE(isOpen());
    harness.tapAt({60, 60}); // outside the popup
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stash->gold, gold);
    // The streak moved from 1 to 2 on opening, though the gift was not taken; the next day
    // therefore offers 3, not 2 again.
    EXPECT_EQ(harness.settings().getInt(DailyPopup::streakKey, -1), 2);
    harness.stepFrames(1);

    harness.clock().advance(oneDay);
    daily = DailyPopup::open(scene);
    EXPECT_EQ(offeredDay(*daily), 3);
}

// A clock moved back before the last gift's day brings no new day, and moving it forth again to that
// day brings none either; the row goes on only from the calendar day after.
TEST_F(DailyPopupTest, AClockMovedBackGivesNoGiftAndKeepsTheRow) {
    lastCheckedDaysAgo(0, 2);
    // The steps land on 9 March 2026, 8 February 2026 and 3 February 2025, so an earlier day,
    // month and year are each covered.
    for (const std::int64_t back : {oneDay, 30 * oneDay, 400 * oneDay}) {
        harness.clock().set(morning - back);
        EXPECT_EQ(DailyPopup::chechDayOut(), 0) << back;
        EXPECT_EQ(DailyPopup::open(scene), nullptr);
    }
    // Back on the stored date. A 0 here shows that the checks made in the past did not overwrite
    // that date with an earlier one.
    harness.clock().set(morning + 3600);
    EXPECT_EQ(DailyPopup::chechDayOut(), 0);
    harness.clock().set(morning + oneDay);
    DailyPopup* daily = DailyPopup::open(scene);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(offeredDay(*daily), 3);
}
