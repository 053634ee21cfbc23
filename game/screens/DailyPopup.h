#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <string>

class Popup;

// The daily-gift calendar: on consecutive days of play the player is offered gift 1, 2, 3 and so on,
// and collects the day's gift with one touch; a missed day, or the end of the row, starts it again at
// day 1. All its state is in the settings store. The popup owns it.
class DailyPopup : public PopupController {
public:
    static inline const std::string dayKey = "last_day_gaming";     // day of the month, 1 to 31
    static inline const std::string monthKey = "last_month_gaming"; // 0 for January
    static inline const std::string yearKey = "last_year_gaming";   // years since 1900
    static inline const std::string streakKey = "count_daily_gaming";

    // Runs the calendar check and, when a new day has come, shows the calendar over `parent`.
    // Nothing when no calendar is due (or its layout cannot be read).
    static DailyPopup* open(engine::Node* parent);

    // Whole days since the last check, storing today's date. The very first check (no date stored)
    // answers 1, so a new player sees day 1; a later check on the same day answers 0.
    static int chechDayOut();

    // Grants the gift of `day` and closes.
    void activateBonus(int day);
    Popup* getPopup() const { return popup; }

private:
    DailyPopup(engine::Node* parent, int daysSinceLastCheck);
    void fillGift(int gift, int offeredDay);

    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
