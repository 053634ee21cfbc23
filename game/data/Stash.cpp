#include "game/data/Stash.h"

#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "game/core/Localization.h"
#include "game/core/SaturatedInt.h"
#include "game/core/TimerManager.h"
#include "game/services/notification/LocalNotification.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int heroCount = 4;
constexpr int secondsPerEnergy = static_cast<int>(TIME_COLLECT_ENERGY);
// Wall-clock gaps up to this many seconds are frame jitter, not time spent away.
constexpr std::int64_t toleratedGap = 3;
constexpr int reminderMargin = 5; // seconds after the meter is full

engine::SettingsStore& settings() {
    return engine::SettingsStore::shared();
}

std::int64_t wallNow() {
    return engine::WallClock::current().now();
}

// Registers a locked countdown (locked timers run on while the battle pauses all others, so energy
// refills during a pause). A replaced registry timer keeps stepping until the next frame's removal
// pass, so its callbacks act only while `currentRun` still holds the run it was started in.
int startLockedCountdown(float seconds, const int& currentRun, std::function<void()> onEnd,
                         std::function<void(const timerInfoStruct&)> onStep) {
    const int run = currentRun;
    TimerManager* timers = TimerManager::getInstance();
    const int id = timers->addBasicTimer(
        seconds,
        [&currentRun, run, onEnd = std::move(onEnd)] {
            if (run == currentRun) {
                onEnd();
            }
        },
        [&currentRun, run, onStep = std::move(onStep)](timerInfoStruct info) {
            if (run == currentRun) {
                onStep(info);
            }
        });
    timers->lockTimer(id);
    return id;
}

bool take(int& balance, int amount) {
    if (balance < amount) {
        return false;
    }
    balance -= amount;
    return true;
}

} // namespace

Stash::Stash() {
    readSavedState();
    checkDifferenceTimeLastPlay();
    updateEnergy();
    for (int i = 1; i <= heroCount; ++i) {
        const std::string heroId = "character-" + std::to_string(i);
        superAttackItems[heroId] = settings().getInt(superAttackItemsKey + heroId, 0);
    }
}

Stash::~Stash() {
    for (const int id : {energyTimerId, energyBonusTimerId}) {
        if (id != -1) {
            TimerManager::getInstance()->getTimer(id)->stop();
            TimerManager::getInstance()->removeTimer(id);
        }
    }
}

void Stash::readSavedState() {
    gold = settings().getInt(GOLD, BEGIN_GOLD);
    money = settings().getInt(MONEY, BEGIN_MONEY);
    energy = std::clamp(settings().getInt(ENERGY, BEGIN_ENERGY), 0, BEGIN_ENERGY);
    const int bonusSeconds = settings().getInt(energyBonusKey, 0);
    if (bonusSeconds > 0) {
        atcivateEnergyBonus(bonusSeconds);
    }
    goldX2Uses = settings().getInt(goldX2BonusKey, 0);
    damageBonusUses = settings().getInt(damageBonusKey, 0);
}

void Stash::addMoney(int amount) {
    credit(money, amount);
}

void Stash::addGold(int amount) {
    credit(gold, amount);
}

bool Stash::removeMoney(int amount) {
    return debit(money, amount);
}

bool Stash::removeGold(int amount) {
    return debit(gold, amount);
}

void Stash::credit(int& balance, int amount) {
    // A balance stops at the largest amount it can hold rather than wrap round to a debt.
    balance = saturatedInt(static_cast<long double>(balance) + amount);
    if (amount > 0) {
        updateStash();
    }
}

bool Stash::debit(int& balance, int amount) {
    const bool taken = take(balance, amount);
    if (amount > 0) {
        updateStash();
    }
    return taken;
}

bool Stash::removeCoins(int priceType, int amount) {
    switch (priceType) {
    case 1:
        return removeGold(amount);
    case 2:
        return removeMoney(amount);
    default:
        return false;
    }
}

void Stash::updateStash() {
    settings().setInt(GOLD, gold);
    settings().setInt(MONEY, money);
    settings().setInt(ENERGY, energy);
    if (onStashChanged) {
        onStashChanged();
    }
}

void Stash::addEnergy(int amount) {
    energy += amount;
    if (energy >= BEGIN_ENERGY) {
        energy = BEGIN_ENERGY;
        stopEnergyCountdown();
        cancelPushMessage(); // a full meter has nothing left to remind of
        tellEnergyTick(-1);
    }
    if (amount >= 1) {
        updateStash();
    }
}

bool Stash::removeEnergy(int amount) {
    if (energyBonusActive) {
        return true;
    }
    const bool taken = take(energy, amount);
    if (taken) {
        updateEnergy();
    }
    if (amount > 0) {
        updateStash();
    }
    return taken;
}

bool Stash::isFullEnergy() const {
    return energy == BEGIN_ENERGY;
}

int Stash::getEnergyPercent() const {
    return static_cast<int>(static_cast<float>(energy) / BEGIN_ENERGY * 100.0f);
}

void Stash::updateEnergy() {
    if (energy >= BEGIN_ENERGY) {
        return;
    }
    lastTickTime = wallNow();
    settings().setInt64(beginTimeEnergyKey, lastTickTime);
    if (energyCountdown <= 0) {
        energyCountdown = TIME_COLLECT_ENERGY;
    }
    settings().setInt(timerEnergyKey, static_cast<int>(energyCountdown));
    stopEnergyCountdown();
    addPushMessage(); // before the new countdown exists, so it is timed by the full length
    energyTimerId = startLockedCountdown(
        energyCountdown, energyCountdownRun_, [this] { onEnergyCountdownEnd(); },
        [this](const timerInfoStruct& info) { onEnergyCountdownStep(info); });
}

void Stash::stopEnergyCountdown() {
    if (energyTimerId != -1) {
        TimerManager::getInstance()->removeTimer(energyTimerId);
        energyTimerId = -1;
    }
    ++energyCountdownRun_;
}

void Stash::onEnergyCountdownStep(const timerInfoStruct& info) {
    tellEnergyTick(energyBonusActive ? -1 : info.remains);
    // Also while the bonus runs: skipping it would make the bonus look like time spent away.
    checkDifferenceTime();
}

void Stash::onEnergyCountdownEnd() {
    energyCountdown = TIME_COLLECT_ENERGY;
    addEnergy(energyPerCountdown); // a full meter stops the countdown and the reminder here
    energyTimerId = -1;
    if (energy < BEGIN_ENERGY) {
        updateEnergy();
    }
}

void Stash::checkDifferenceTime() {
    const std::int64_t now = wallNow();
    const std::int64_t gap = std::abs(lastTickTime - now);
    if (gap <= toleratedGap) {
        lastTickTime = now;
        return;
    }
    creditGap(gap, static_cast<int>(energyCountdown));
    if (energy < BEGIN_ENERGY) {
        updateEnergy(); // restarts with the new length; a full meter was stopped by addEnergy
    }
}

void Stash::checkDifferenceTimeLastPlay() {
    const std::int64_t now = wallNow();
    const std::int64_t begin = settings().getInt64(beginTimeEnergyKey, now);
    const int length = std::clamp(settings().getInt(timerEnergyKey, secondsPerEnergy), 1, secondsPerEnergy);
    creditGap(std::abs(begin - now), length);
    if (energy == BEGIN_ENERGY) {
        energyCountdown = TIME_COLLECT_ENERGY;
    }
}

void Stash::creditGap(std::int64_t gap, int length) {
    // The interrupted countdown counts as started when the gap began: what it had run before is lost.
    int base = length;
    if (gap >= length) {
        addEnergy(1);
        gap -= length;
        base = secondsPerEnergy;
    }
    const std::int64_t whole = gap / secondsPerEnergy;
    // More than a full meter is cut to full anyway; the cap keeps a clock years off inside int.
    addEnergy(static_cast<int>(std::min<std::int64_t>(whole, BEGIN_ENERGY)));
    energyCountdown = static_cast<float>(base - (gap - whole * secondsPerEnergy));
}

void Stash::addPushMessage() {
    // Only a player who said yes to reminders gets one; a "no" holds.
    if (energy >= BEGIN_ENERGY || !settings().getBool(pushNotificationStateKey, false)) {
        return;
    }
    // A running countdown that has stepped knows its time left; otherwise the next one starts now.
    const auto timer = TimerManager::getInstance()->getTimer(energyTimerId);
    const float secondsLeft = timer && timer->remains >= 0 ? timer->remains : energyCountdown;
    const float delay = (BEGIN_ENERGY - energy - 1) * TIME_COLLECT_ENERGY + secondsLeft + reminderMargin;
    LocalNotification::show(Localization::getInstance()->trans("message-push-notification", "", ""),
                            static_cast<int>(delay), notificationId);
}

void Stash::cancelPushMessage() {
    LocalNotification::cancel(notificationId);
}

void Stash::atcivateEnergyBonus(int seconds) {
    if (seconds <= 0) {
        return; // a countdown of no steps would never end
    }
    if (energyBonusTimerId != -1) {
        TimerManager::getInstance()->removeTimer(energyBonusTimerId);
    }
    energyBonusActive = true;
    tellEnergyTick(-1);
    // Saved at once and then once per whole percent; a new bonus starts its percent count afresh.
    lastSavedBonusPercent = -1;
    settings().setInt(energyBonusKey, seconds);
    ++energyBonusRun_;
    energyBonusTimerId = startLockedCountdown(
        static_cast<float>(seconds), energyBonusRun_, [this] { onEnergyBonusEnd(); },
        [this](const timerInfoStruct& info) { onEnergyBonusStep(info); });
}

void Stash::onEnergyBonusStep(const timerInfoStruct& info) {
    // Whole percents: comparing the raw progress would commit to the store on every step.
    const int percent = static_cast<int>(info.progress);
    if (percent > lastSavedBonusPercent) {
        lastSavedBonusPercent = percent;
        settings().setInt(energyBonusKey, static_cast<int>(info.remains));
    }
}

void Stash::onEnergyBonusEnd() {
    energyBonusActive = false;
    energyBonusTimerId = -1;
    settings().setInt(energyBonusKey, 0);
}

void Stash::addBonus(int giftKind) {
    switch (giftKind) {
    case 1:
        atcivateEnergyBonus(5);
        break;
    case 2:
        addGold(2);
        break;
    case 3:
        activateSuperAttackBonus();
        break;
    case 4:
        activateGoldX2Bonus(5);
        break;
    case 5:
        activateDamageBonus(5);
        break;
    default:
        break;
    }
}

void Stash::activateGoldX2Bonus(int uses) {
    goldX2Uses = uses;
    settings().setInt(goldX2BonusKey, goldX2Uses);
}

void Stash::activateDamageBonus(int uses) {
    damageBonusUses = uses;
    settings().setInt(damageBonusKey, damageBonusUses);
}

bool Stash::isActiveGoldX2Bonus() {
    return useOne(goldX2Uses, goldX2BonusKey);
}

bool Stash::isActiveDamageBonus() {
    return useOne(damageBonusUses, damageBonusKey);
}

bool Stash::useOne(int& uses, const std::string& key) {
    if (uses < 1) {
        return false;
    }
    --uses;
    settings().setInt(key, uses);
    return true;
}

void Stash::activateSuperAttackBonus() {
    for (const auto& [heroId, count] : superAttackItems) {
        setSuperattackItem(heroId, count + 1);
    }
}

int Stash::getSuperattackItem(const std::string& heroId) const {
    const auto found = superAttackItems.find(heroId);
    return found == superAttackItems.end() ? -1 : found->second;
}

void Stash::setSuperattackItem(const std::string& heroId, int count) {
    const auto found = superAttackItems.find(heroId);
    if (found == superAttackItems.end()) {
        return;
    }
    found->second = count;
    settings().setInt(superAttackItemsKey + heroId, count);
}

void Stash::addSuperattackItem(const std::string& heroId) {
    const int count = getSuperattackItem(heroId);
    if (count >= 0) {
        setSuperattackItem(heroId, count + 1);
    }
}

bool Stash::removeSuperattackItem(const std::string& heroId) {
    const int count = getSuperattackItem(heroId);
    if (count <= 0) {
        return false;
    }
    setSuperattackItem(heroId, count - 1);
    return true;
}

void Stash::tellEnergyTick(float secondsLeft) {
    if (onEnergyTick) {
        onEnergyTick(secondsLeft);
    }
}
