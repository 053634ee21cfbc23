#include "game/screens/DailyPopup.h"

#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Actions.h"
#include "game/app/GameCore.h"
#include "game/data/Stash.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr int secondsPerDay = 86400;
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
    const std::int64_t nowSeconds = engine::WallClock::current().now();
    std::tm now = engine::WallClock::localTime(nowSeconds);
    const bool firstCheck = !settings.has(dayKey);
    const int storedDay = settings.getInt(dayKey, now.tm_mday);
    const int storedMonth = settings.getInt(monthKey, now.tm_mon);
    const int storedYear = settings.getInt(yearKey, now.tm_year);

    auto storeToday = [&] {
        settings.setInt(dayKey, now.tm_mday);
        settings.setInt(monthKey, now.tm_mon);
        settings.setInt(yearKey, now.tm_year);
    };
    if (now.tm_mday <= storedDay && now.tm_mon <= storedMonth && now.tm_year <= storedYear) {
        // The date has not moved on. Only a player who never had a check gets a calendar today.
        if (firstCheck) {
            storeToday();
            return 1;
        }
        return 0;
    }
    storeToday();

    std::tm stored{};
    stored.tm_mday = storedDay;
    stored.tm_mon = storedMonth;
    stored.tm_year = storedYear;
    stored.tm_isdst = 0;
    const std::time_t storedTime = std::mktime(&stored);
    const std::time_t nowTime = std::mktime(&now);
    if (storedTime == -1 || nowTime == -1) {
        return 0;
    }
    return static_cast<int>(std::llabs(static_cast<long long>(storedTime) - nowTime) / secondsPerDay);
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
    localizeTitle(node, "btnGift");
    onClick(node, "btnGift", [this, gift] { activateBonus(gift); });
}

void DailyPopup::activateBonus(int day) {
    GameCore::getInstance()->stash->addBonus(day);
    popup->hidePopup();
}
