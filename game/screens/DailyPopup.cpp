#include "game/screens/DailyPopup.h"

#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Actions.h"
#include "game/app/GameCore.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>
#include <memory>

namespace {

// Days since 1 January 1970 of a calendar date (years since 1900, months from 0), in no time zone:
// whole days between two dates however long their days were.
std::int64_t dayNumber(int yearsSince1900, int month, int day) {
    const std::int64_t march = month >= 2 ? month - 2 : month + 10; // the year counted from March
    const std::int64_t year = 1900 + static_cast<std::int64_t>(yearsSince1900) - (month < 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * march + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
// Degrees per second of the rays behind the gift of the day.
constexpr float shineTurnSpeed = 30;

} // namespace

DailyPopup* DailyPopup::open(engine::Node* parent) {
    const int days = chechDayOut();
    if (days <= 0) {
        return nullptr;
    }
    std::unique_ptr<DailyPopup> made(new DailyPopup(parent, days));
    DailyPopup* raw = made.get();
    if (!raw->popup) {
        return nullptr;
    }
    raw->popup->keepController(std::move(made));
    return raw;
}

int DailyPopup::chechDayOut() {
    auto& settings = engine::SettingsStore::shared();
    const std::tm now = engine::WallClock::localTime(engine::WallClock::current().now());
    const bool firstCheck = !settings.has(dayKey);
    const std::int64_t today = dayNumber(now.tm_year, now.tm_mon, now.tm_mday);
    const std::int64_t lastDay =
        dayNumber(settings.getInt(yearKey, now.tm_year), settings.getInt(monthKey, now.tm_mon),
                  settings.getInt(dayKey, now.tm_mday));
    // A date before the last check is a clock moved back: no new day, and the later date stays, so
    // moving the clock forth again gives nothing either.
    if (!firstCheck && today <= lastDay) {
        return 0;
    }
    settings.setInt(dayKey, now.tm_mday);
    settings.setInt(monthKey, now.tm_mon);
    settings.setInt(yearKey, now.tm_year);
    return firstCheck ? 1 : static_cast<int>(std::min<std::int64_t>(today - lastDay, INT_MAX));
}

DailyPopup::DailyPopup(engine::Node* parent, int daysSinceLastCheck) {
    popup = Popup::create("Popups/DailyPopup.csb", parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    engine::Node* layout = popup->getPopup();
    auto& settings = engine::SettingsStore::shared();
    setLabelText(layout, "labelTitle", localized("daily-popup-message"));

    // The row goes on only from yesterday, and starts again after its last day.
    int day = daysSinceLastCheck == 1 ? settings.getInt(streakKey, 0) + 1 : 1;
    engine::Node* gifts = findNodeByName(layout, "giftsContainer");
    const int count = gifts ? static_cast<int>(gifts->childCount()) : 0;
    if (count < day) {
        day = 1;
    }
    for (int gift = 1; gift <= count; ++gift) {
        fillGift(gift, day);
    }
    onClick(layout, "touchBoxOutPopup", [this] { popup->hidePopup(); });
    // Stored before anything is collected: closing the calendar still uses up the day.
    settings.setInt(streakKey, day);
    popup->showPopup();
}

void DailyPopup::fillGift(int gift, int offeredDay) {
    engine::Node* node = findNodeByName(popup->getPopup(), "gift" + std::to_string(gift));
    if (!node) {
        return;
    }
    const std::string number = std::to_string(gift);
    setLabelText(node, "labelDay", number + " " + localized("day"));
    setLabelText(node, "labelDescription", localized("gift-day" + number + "-description"));
    addPictureTo(node, "iconPlaceholder", "Interface/Popups/Daily/" + number + ".png");
    if (gift != offeredDay) {
        return;
    }
    if (engine::Node* shine = findNodeByName(node, "shineNode")) {
        shine->setVisible(true);
        shine->runAction(engine::actions::repeatForever(engine::actions::rotateBy(1, shineTurnSpeed)));
    }
    // The whole row takes the gift; the badge says so, where the player might otherwise tap outside.
    if (engine::Node* take = findNodeByName(node, "takeBadge")) {
        take->setVisible(true);
        localizeText(take, "labelTake");
    }
    localizeTitle(node, "btnGift");
    onClick(node, "btnGift", [this, gift] { activateBonus(gift); });
}

void DailyPopup::activateBonus(int day) {
    GameCore::getInstance()->stash->addBonus(day);
    popup->hidePopup();
}
