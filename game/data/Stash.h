#pragma once

#include "game/core/BasicTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Energy of a new player and the most energy a player can hold.
constexpr int BEGIN_ENERGY = 8;
constexpr int BEGIN_MONEY = 1;
constexpr int BEGIN_GOLD = 100;
// Seconds to regenerate one energy unit.
constexpr float TIME_COLLECT_ENERGY = 900.0f;

// Settings keys of the three balances.
inline const std::string ENERGY = "energy";
inline const std::string MONEY = "money";
inline const std::string GOLD = "gold";

// The player's persistent purse and energy meter: gold and money, energy with its refill countdown
// (one unit per TIME_COLLECT_ENERGY seconds, also while the game is closed), the daily-gift bonuses,
// the super-attack items per hero and the energy-full reminder. Every change is written through to
// the settings store at once, so a killed process loses nothing.
class Stash {
public:
    static inline const std::string energyBonusKey = "energy_bonus";
    static inline const std::string goldX2BonusKey = "gold_x2_bonus";
    static inline const std::string damageBonusKey = "damage_bonus";
    static inline const std::string beginTimeEnergyKey = "saved_begin_time_energy";
    static inline const std::string timerEnergyKey = "saved_timer_energy";
    // Carried here for the main menu, which asks the player and stores the answer.
    static inline const std::string pushNotificationStateKey = "push_notification_state";
    static inline const std::string superAttackItemsKey = "super_attack_items";

    Stash();
    // Stops its countdowns at once, so no step reaches a stash that is gone.
    ~Stash();
    Stash(const Stash&) = delete;
    Stash& operator=(const Stash&) = delete;

    // Balances; every save tells `onStashChanged`.
    void addMoney(int amount);
    void addGold(int amount);
    bool removeMoney(int amount);
    bool removeGold(int amount);
    // Price type 1 is gold, 2 is money; any other type takes nothing and fails.
    bool removeCoins(int priceType, int amount);
    // Writes gold, money and energy (in that order) and tells `onStashChanged`.
    void updateStash();

    // Energy. Reaching BEGIN_ENERGY stops the countdown and the reminder.
    void addEnergy(int amount);
    // Free while the unlimited-energy bonus runs; a successful spend restarts the countdown.
    bool removeEnergy(int amount);
    bool isFullEnergy() const;
    int getEnergyPercent() const;
    // Starts (or restarts) the refill countdown of `energyCountdown` seconds when energy is not full.
    void updateEnergy();
    // Catch-up for wall-clock time the countdown did not see: during a run (on every countdown step)
    // and at start-up (from the saved countdown).
    void checkDifferenceTime();
    void checkDifferenceTimeLastPlay();
    // Schedules (or cancels) the local notification that tells when energy will be full.
    void addPushMessage();
    void cancelPushMessage();

    // Bonuses.
    void atcivateEnergyBonus(int seconds);
    // One daily gift: 1 unlimited energy for 5 s, 2 two gold, 3 a super-attack item for every hero,
    // 4 five gold doublings, 5 five damage bonuses; other kinds give nothing.
    void addBonus(int giftKind);
    void activateGoldX2Bonus(int uses);
    void activateDamageBonus(int uses);
    // Each answer that is true consumes one use.
    bool isActiveGoldX2Bonus();
    bool isActiveDamageBonus();
    void activateSuperAttackBonus();

    // Super-attack items of the four heroes ("character-1" to "character-4"); other ids answer -1
    // and change nothing.
    int getSuperattackItem(const std::string& heroId) const;
    void setSuperattackItem(const std::string& heroId, int count);
    void addSuperattackItem(const std::string& heroId);
    bool removeSuperattackItem(const std::string& heroId);

    int notificationId = 1;
    int energy = BEGIN_ENERGY; // 0 to BEGIN_ENERGY
    int money = BEGIN_MONEY;
    int gold = BEGIN_GOLD;
    bool energyBonusActive = false;
    int goldX2Uses = 0;
    int damageBonusUses = 0;
    // Seconds with which the next energy countdown starts (not the time left of the running one).
    float energyCountdown = 0;
    std::map<std::string, int> superAttackItems;
    int energyPerCountdown = 1;
    int energyTimerId = -1;
    std::int64_t lastTickTime = -1; // Unix seconds seen at the last countdown step
    int energyBonusTimerId = -1;
    int lastSavedBonusPercent = -1;

    // Called after every save of the balances.
    std::function<void()> onStashChanged;
    // Seconds left on the energy countdown, or -1 when there is none to show (full, or bonus running).
    std::function<void(float)> onEnergyTick;

private:
    void readSavedState();
    // Credits the energy that a countdown of `length` seconds, started when a `gap` of wall-clock
    // seconds began, would have brought, and sets the length of the next countdown.
    void creditGap(std::int64_t gap, int length);
    void stopEnergyCountdown();
    void onEnergyCountdownStep(const timerInfoStruct& info);
    void onEnergyCountdownEnd();
    void onEnergyBonusStep(const timerInfoStruct& info);
    void onEnergyBonusEnd();
    void tellEnergyTick(float secondsLeft);
    // The balance operations: adding saves a positive amount; removing takes the amount only when
    // the balance covers it and saves for any positive amount, taken or not.
    void credit(int& balance, int amount);
    bool debit(int& balance, int amount);
    bool useOne(int& uses, const std::string& key);

    // Bumped whenever a countdown is replaced or stopped, so only the current one acts.
    int energyCountdownRun_ = 0;
    int energyBonusRun_ = 0;
};
