/*
 * Checks the player's balances, energy meter, bonuses and super attack items, both in memory and
 * in the settings store. A test may first write what an earlier run left, then builds a Stash
 * through start(), which restores it, and drives it by direct calls or by frames. Time has two
 * sources: the fake wall clock, which the catch-up measures gaps by, and the scheduler, which
 * moves the timers. Advancing the clock without running frames therefore imitates a game that was
 * suspended. The callbacks feed a recorder, which shows whether a call saved anything.
 */
#include "game/data/Stash.h"

#include "DataTest.h"

#include <climits>
#include <vector>

namespace {

// Counts the change callbacks and keeps the energy ticks in order. A tick is -1 when the meter is
// full or the unlimited bonus runs, and positive while a countdown is being reported.
struct Recorder {
    int changes = 0;
    std::vector<float> ticks;
};

} // namespace

class StashTest : public DataTest {
protected:
    // The state a previous run left: its energy and a countdown of `length` s started `ago` s before now.
    void leaveSavedCountdown(int energy, std::int64_t ago, int length) {
        // The three values work together: the time since the begin time is set against the length,
        // so 600 s ago with a length of 900 leaves 300 s.
        settings.store().setInt(ENERGY, energy);
        settings.store().setInt(Stash::beginTimeEnergyKey, static_cast<int>(clock->now() - ago));
        settings.store().setInt(Stash::timerEnergyKey, length);
    }

    // A player who has said yes to the energy reminder, unless told otherwise.
    std::unique_ptr<Stash> start(bool remindersAllowed = true) {
        // The answer is stored before the constructor runs, because start-up can already schedule
        // the reminder. The callbacks are attached after it, so the recorder counts only what
        // happens from then on.
        settings.store().setBool(Stash::pushNotificationStateKey, remindersAllowed);
        auto stash = std::make_unique<Stash>();
        stash->onStashChanged = [this] { ++recorder.changes; };
        stash->onEnergyTick = [this](float seconds) { recorder.ticks.push_back(seconds); };
        return stash;
    }

    // The full length the current countdown was started with, not its time left. It needs a
    // running countdown, since an id of -1 has no timer behind it.
    static float countdownLength(const Stash& stash) {
        return TimerManager::getInstance()->getTimer(stash.energyTimerId)->duration;
    }

    // The callbacks write here through the fixture, which outlives the Stash local to a test. It
    // is not cleared between several Stash objects in one test.
    Recorder recorder;
};

TEST_F(StashTest, ANewPlayerStartsFullWithTheBeginBalancesAndNoItems) {
    auto stash = start();
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(stash->money, 1);
    EXPECT_EQ(stash->gold, 100);
    // A full meter runs no countdown, hence the id of -1, while energyCountdown already holds the
    // 900 s that the next one will take.
    EXPECT_EQ(stash->energyTimerId, -1);
    EXPECT_EQ(stash->energyCountdown, 900.0f);
    EXPECT_EQ(reminderDelay(), -1);
    ASSERT_EQ(stash->superAttackItems.size(), 4u);
    for (const auto& [hero, count] : stash->superAttackItems) {
        EXPECT_EQ(count, 0) << hero;
    }
    // The -1 tells a name that is no hero from a hero who has no items, which gives 0.
    EXPECT_EQ(stash->getSuperattackItem("character-5"), -1);
    EXPECT_EQ(stash->getSuperattackItem(""), -1);
}

TEST_F(StashTest, EnergyPercentIsTruncated) {
    auto stash = start();
    // One unit of eight is 12.5 percent, so the odd counts lose their half: 3 units are 37.5 and
    // give 37.
    const int expected[] = {0, 12, 25, 37, 50, 62, 75, 87, 100};
    for (int energy = 0; energy <= 8; ++energy) {
        stash->energy = energy;
        EXPECT_EQ(stash->getEnergyPercent(), expected[energy]) << energy;
    }
}

TEST_F(StashTest, RemovingTakesOnlyWhatTheBalanceCoversAndSavesEitherWay) {
    auto stash = start();
    EXPECT_FALSE(stash->removeGold(101));
    EXPECT_EQ(stash->gold, 100);
    // The refused removal has saved too, so the count is 1 here and 3 after the two that succeed.
    // In removeCoins price type 1 takes gold and 2 takes money.
    EXPECT_EQ(recorder.changes, 1);
    EXPECT_TRUE(stash->removeCoins(1, 100));
    EXPECT_TRUE(stash->removeCoins(2, 1));
    EXPECT_EQ(stash->gold, 0);
    EXPECT_EQ(stash->money, 0);
    EXPECT_EQ(recorder.changes, 3);

    stash->addMoney(7);
    for (const int priceType : {0, 3, -1}) {
        EXPECT_FALSE(stash->removeCoins(priceType, 1)) << priceType;
    }
    stash->addGold(0);
    EXPECT_EQ(stash->money, 7);
    EXPECT_EQ(recorder.changes, 4) << "neither an unknown currency nor adding nothing saves";
}

TEST_F(StashTest, StartUpCatchUpCreditsTheTimeAwayFromTheSavedCountdown) {
    constexpr std::int64_t year = 365LL * 24 * 3600;
    struct Case {
        int energy;
        std::int64_t ago;
        int length;
        int energyAfter;
        float countdown;
    };
    const Case cases[] = {
        {5, 2000, 900, 7, 700},      // 2,000 >= 900 gives one, the 1,100 left one more and 200 of the next
        {0, 10 * 3600, 900, 8, 900}, // ten hours fill the meter
        {5, 600, 900, 5, 300},       // the countdown goes on where it stood
        {5, -2000, 900, 7, 700},     // a clock set back counts by the size of the jump
        {2, 30 * year, 900, 8, 900}, // years either way never overfill
        {2, -30 * year, 900, 8, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        leaveSavedCountdown(c.energy, c.ago, c.length);
        auto stash = start();
        EXPECT_EQ(stash->energy, c.energyAfter);
        EXPECT_EQ(stash->energyCountdown, c.countdown);
        // A filled meter has no timer to ask, so there the absence of a countdown is checked
        // instead.
        if (c.energyAfter < 8) {
            EXPECT_EQ(countdownLength(*stash), c.countdown);
        } else {
            EXPECT_EQ(stash->energyTimerId, -1);
        }
    }
}

TEST_F(StashTest, TheReminderIsDueWhenTheMeterWillBeFull) {
    leaveSavedCountdown(5, 600, 900); // 300 s left of the countdown
    auto stash = start();
    // The 300 s left bring energy to 6 and two countdowns of 900 s fill the rest, 2,100 s in all;
    // the reminder follows 5 s later.
    EXPECT_EQ(reminderDelay(), 2105);

    play(100); // a running countdown times the reminder by its time left
    stash->addPushMessage();
    EXPECT_EQ(reminderDelay(), 2005);

    stash->energy = 6;
    stash->energyCountdown = 900;
    // Starts the countdown anew from the two values just set. From 6, this countdown and one more
    // are needed: 900 + 900 + 5.
    stash->updateEnergy();
    EXPECT_EQ(reminderDelay(), 1805);
}

TEST_F(StashTest, APlayerWhoDeclinedRemindersIsNeverScheduledOne) {
    leaveSavedCountdown(5, 600, 900);
    auto stash = start(false);
    EXPECT_EQ(reminderDelay(), -1);
    // The refusal has to hold on each path that could schedule: start-up above, this direct call,
    // and the spend below.
    stash->addPushMessage();
    stash->energy = 8;
    stash->removeEnergy(1); // spending starts a countdown
    EXPECT_EQ(reminderDelay(), -1);
}

TEST_F(StashTest, AGapOfThreeSecondsCreditsNothingAndFourRunsTheCatchUp) {
    leaveSavedCountdown(5, 0, 900);
    auto stash = start();
    play(10);
    const int countdown = stash->energyTimerId;
    const float remains = TimerManager::getInstance()->getTimer(countdown)->remains;

    clock->advance(3); // frames stopped for three seconds
    runFrame();
    EXPECT_EQ(stash->energyTimerId, countdown);
    EXPECT_EQ(stash->energyCountdown, 900.0f);
    // A frame of 1/60 s holds one or two timer steps of 0.01 s, so the time left falls by 0.01 or
    // 0.02; a catch-up would have taken whole seconds.
    EXPECT_NEAR(TimerManager::getInstance()->getTimer(countdown)->remains, remains - 0.01f, 0.011f);

    clock->advance(4);
    runFrame();
    EXPECT_NE(stash->energyTimerId, countdown);
    EXPECT_EQ(stash->energy, 5);
    // Only the latest gap is taken off, 900 - 4; the three seconds before it are not added to it.
    EXPECT_EQ(stash->energyCountdown, 896.0f);
    EXPECT_EQ(countdownLength(*stash), 896.0f);
    EXPECT_EQ(reminderDelay(), 2 * 900 + 896 + 5);
}

TEST_F(StashTest, InRunGapsFillTheMeterAtMostAndNeverLeaveANegativeCountdown) {
    constexpr std::int64_t year = 365LL * 24 * 3600;
    const std::int64_t jumps[] = {7200, 30 * year, -30 * year, 450, -450};
    for (const std::int64_t jump : jumps) {
        SCOPED_TRACE(jump);
        leaveSavedCountdown(5, 0, 900);
        auto stash = start();
        play(1);
        clock->advance(jump);
        // play() moves the clock one more second before its first frame, so that frame sees a gap
        // of 7,201 s for the first jump. A jump of 450 s stays below one countdown and leaves the
        // meter at 5.
        play(1);
        EXPECT_GE(stash->energy, 5);
        EXPECT_LE(stash->energy, 8);
        if (stash->energy == 8) {
            EXPECT_EQ(stash->energyTimerId, -1);
            EXPECT_EQ(reminderDelay(), -1);
            EXPECT_EQ(recorder.ticks.back(), -1.0f);
        } else {
            EXPECT_GT(stash->energyCountdown, 0.0f);
            EXPECT_LE(stash->energyCountdown, 900.0f);
        }
    }
}

TEST_F(StashTest, ACountdownEndAddsOneAndStartsTheNextUntilTheMeterIsFull) {
    leaveSavedCountdown(6, 895, 900); // 5 s left
    auto stash = start();
    play(6);
    EXPECT_EQ(stash->energy, 7);
    EXPECT_EQ(countdownLength(*stash), 900.0f);
    EXPECT_EQ(reminderDelay(), 900 + 5 - 1); // scheduled as the fifth second ended
    EXPECT_GT(recorder.ticks.back(), 0.0f);

    // A two-second countdown replaces the running one, so three seconds of play are enough to
    // reach the full meter.
    stash->energyCountdown = 2;
    stash->updateEnergy();
    play(3);
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(stash->energyTimerId, -1);
    EXPECT_EQ(reminderDelay(), -1) << "the reminder is cancelled";
    EXPECT_EQ(recorder.ticks.back(), -1.0f);
    EXPECT_EQ(settings.store().getInt(ENERGY, 0), 8);
}

TEST_F(StashTest, ACatchUpOnTheLastStepDoesNotLetTheReplacedCountdownEndToo) {
    leaveSavedCountdown(5, 895, 900); // a 5 s countdown: 500 steps
    auto stash = start();
    auto timer = TimerManager::getInstance()->getTimer(stash->energyTimerId);
    // Steps the scheduler alone with the clock standing still, so no gap is seen and the countdown
    // stops one step short of its end, at 499 of 500.
    while (timer->ticks < timer->totalTicks - 1) {
        engine::Scheduler::main().update(0.01f);
    }
    clock->advance(10); // the last step finds ten seconds gone
    engine::Scheduler::main().update(0.01f);
    // Runs the removal pass that a frame would do first, so the replaced timer is gone before the
    // timers are counted.
    TimerManager::getInstance()->update(0);

    EXPECT_EQ(stash->energy, 6) << "one unit for the gap; the replaced countdown's end adds nothing";
    // The gap of 10 s covers the 5 s countdown and gives one unit; the 5 s left over come off the
    // next one, 900 - 5.
    EXPECT_EQ(stash->energyCountdown, 895.0f);
    EXPECT_EQ(TimerManager::getInstance()->timers.size(), 1u);
    EXPECT_TRUE(TimerManager::getInstance()->getTimer(stash->energyTimerId));
}

TEST_F(StashTest, SpendingRestartsTheCountdownAndAddingToFullStopsIt) {
    auto stash = start();
    EXPECT_TRUE(stash->removeEnergy(1));
    EXPECT_EQ(stash->energy, 7);
    EXPECT_EQ(countdownLength(*stash), 900.0f);
    EXPECT_EQ(reminderDelay(), 905);
    play(100);
    const int first = stash->energyTimerId;
    EXPECT_TRUE(stash->removeEnergy(6));
    EXPECT_NE(stash->energyTimerId, first);
    // From 1, the new countdown gives the second unit and six more give the other six, 6,305 s
    // with the delay. The 100 s already played do not shorten it, as the spend started a new
    // timer.
    EXPECT_EQ(reminderDelay(), 6 * 900 + 900 + 5);
    EXPECT_EQ(stash->energy, 1);

    EXPECT_FALSE(stash->removeEnergy(2));
    EXPECT_TRUE(stash->removeEnergy(1));
    EXPECT_FALSE(stash->removeEnergy(1));
    EXPECT_EQ(stash->energy, 0);
    EXPECT_EQ(recorder.changes, 5) << "every spend of one or more saves, taken or not";

    stash->energy = 7;
    stash->addEnergy(3);
    // 7 + 3 is cut to the meter's 8.
    EXPECT_EQ(stash->energy, 8);
    EXPECT_EQ(stash->energyTimerId, -1);
    EXPECT_EQ(recorder.ticks.back(), -1.0f);
    EXPECT_EQ(reminderDelay(), -1);
}

TEST_F(StashTest, TheEnergyCountdownsRunOnWhileTheBattlePausesEveryOtherTimer) {
    auto stash = start();
    stash->removeEnergy(1);
    stash->atcivateEnergyBonus(60);
    // A plain timer for comparison. All three exist before the pause, so the two energy timers
    // keep running because they are exempt and not because they were added later.
    const int other = TimerManager::getInstance()->addBasicTimer(60, nullptr, nullptr);
    TimerManager::getInstance()->pauseAllTimers();
    play(2);
    EXPECT_NEAR(TimerManager::getInstance()->getTimer(stash->energyTimerId)->remains, 898.0f, 0.02f);
    EXPECT_NEAR(TimerManager::getInstance()->getTimer(stash->energyBonusTimerId)->remains, 58.0f, 0.02f);
    EXPECT_EQ(TimerManager::getInstance()->getTimer(other)->ticks, 0);
}

TEST_F(StashTest, TheUnlimitedEnergyBonusMakesSpendingFreeAndIsSavedAsItRuns) {
    leaveSavedCountdown(5, 0, 900);
    auto stash = start();
    play(100);
    // Gift 1 is five seconds of unlimited energy.
    stash->addBonus(1);
    EXPECT_TRUE(stash->energyBonusActive);
    EXPECT_EQ(settings.store().getInt(Stash::energyBonusKey, 0), 5);
    const int changes = recorder.changes;
    EXPECT_TRUE(stash->removeEnergy(3));
    EXPECT_EQ(stash->energy, 5);
    EXPECT_EQ(recorder.changes, changes) << "nothing taken, nothing saved";

    play(2);
    // Although the energy countdown still runs underneath, the ticks report -1 for as long as the
    // bonus lasts.
    EXPECT_EQ(recorder.ticks.back(), -1.0f);
    EXPECT_NEAR(settings.store().getInt(Stash::energyBonusKey, 0), 3, 1);
    play(4);
    EXPECT_FALSE(stash->energyBonusActive);
    EXPECT_EQ(settings.store().getInt(Stash::energyBonusKey, -1), 0);
    // The countdown went on through the bonus and was not restarted by it.
    EXPECT_NEAR(TimerManager::getInstance()->getTimer(stash->energyTimerId)->remains, 900 - 106, 1.0f);
    EXPECT_GT(recorder.ticks.back(), 0.0f);

    stash->atcivateEnergyBonus(1000); // a second bonus in the same run is saved too
    play(1);
    EXPECT_EQ(settings.store().getInt(Stash::energyBonusKey, 0), 999) << "saved by the first step";
    // One percent of 1,000 s is 10 s, so 15 s in the stored value is still about 990; saving each
    // second would have left 985.
    play(14);
    EXPECT_NEAR(settings.store().getInt(Stash::energyBonusKey, 0), 990, 1) << "saved again at 1 percent only";
}

TEST_F(StashTest, ABonusLeftAtExitStartsAgainWithItsSavedSeconds) {
    settings.store().setInt(Stash::energyBonusKey, 40);
    auto stash = start();
    EXPECT_TRUE(stash->energyBonusActive);
    EXPECT_EQ(TimerManager::getInstance()->getTimer(stash->energyBonusTimerId)->duration, 40.0f);
}

TEST_F(StashTest, CountedBonusesAreSetNotAddedAndEachTrueAnswerUsesOne) {
    struct Case {
        int gift;
        // A pointer to the member function that asks for the bonus, so one loop body serves both
        // kinds.
        bool (Stash::*ask)();
        const std::string& key;
    };
    const Case cases[] = {{4, &Stash::isActiveGoldX2Bonus, Stash::goldX2BonusKey},
                          {5, &Stash::isActiveDamageBonus, Stash::damageBonusKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto stash = start();
        // A unique_ptr has no ->* operator, so the Stash is dereferenced and bound with .*, and
        // the outer parentheses are needed because a call binds tighter.
        EXPECT_FALSE((*stash.*c.ask)());
        stash->addBonus(c.gift);
        // This answer uses one of the five and leaves four, so the second gift can show whether it
        // sets the count or adds to it.
        EXPECT_TRUE((*stash.*c.ask)());
        stash->addBonus(c.gift); // back to five, not nine
        for (int left = 4; left >= 0; --left) {
            EXPECT_TRUE((*stash.*c.ask)());
            EXPECT_EQ(settings.store().getInt(c.key, -1), left);
        }
        EXPECT_FALSE((*stash.*c.ask)());
        EXPECT_EQ(settings.store().getInt(c.key, -1), 0);
    }
}

TEST_F(StashTest, GiftsOfGoldAndSuperAttackItemsAndUnknownGifts) {
    auto stash = start();
    // Starting one hero at 3 shows that gift 3 adds to the items rather than setting them: 3 + 1
    // here and 0 + 1 for the others.
    stash->setSuperattackItem("character-2", 3);
    stash->addBonus(2);
    EXPECT_EQ(stash->gold, 102);
    stash->addBonus(3);
    for (int i = 1; i <= 4; ++i) {
        const std::string hero = "character-" + std::to_string(i);
        EXPECT_EQ(stash->getSuperattackItem(hero), i == 2 ? 4 : 1) << hero;
        EXPECT_EQ(settings.store().getInt(Stash::superAttackItemsKey + hero, -1), i == 2 ? 4 : 1) << hero;
    }
    const int changes = recorder.changes;
    for (const int gift : {0, 6, -1}) {
        stash->addBonus(gift);
    }
    EXPECT_EQ(recorder.changes, changes);
    EXPECT_FALSE(stash->energyBonusActive);
    EXPECT_EQ(stash->goldX2Uses + stash->damageBonusUses, 0);
}

TEST_F(StashTest, SuperAttackItemsBelongOnlyToTheFourHeroes) {
    auto stash = start();
    EXPECT_FALSE(stash->removeSuperattackItem("character-3"));
    stash->addSuperattackItem("character-3");
    stash->addSuperattackItem("character-3");
    EXPECT_TRUE(stash->removeSuperattackItem("character-3"));
    EXPECT_EQ(stash->getSuperattackItem("character-3"), 1);

    stash->setSuperattackItem("character-9", 4);
    stash->addSuperattackItem("character-9");
    EXPECT_FALSE(stash->removeSuperattackItem("character-9"));
    EXPECT_EQ(stash->getSuperattackItem("character-9"), -1);
    // Asking whether the key exists tells a hero never written from one stored with 0.
    EXPECT_FALSE(settings.store().has(Stash::superAttackItemsKey + "character-9"));
    EXPECT_EQ(stash->superAttackItems.size(), 4u);
}

TEST_F(StashTest, EveryChangeIsOnDiskWhenTheStoreIsOpenedAgain) {
    auto stash = start();
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the store.
    const auto reopened = [this]() -> engine::SettingsStore& { return settings.reopen(); };

    stash->addGold(40);
    stash->removeMoney(1);
    EXPECT_EQ(reopened().getInt(GOLD, 0), 140);
    EXPECT_EQ(settings.store().getInt(MONEY, -1), 0);

    // Moves the clock away from start-up, so the saved begin time can only match if the spend
    // itself wrote it.
    clock->advance(50);
    stash->removeEnergy(2);
    EXPECT_EQ(reopened().getInt(ENERGY, 0), 6);
    EXPECT_EQ(settings.store().getInt(Stash::beginTimeEnergyKey, 0), startTime + 50);
    EXPECT_EQ(settings.store().getInt(Stash::timerEnergyKey, 0), 900);

    stash->activateGoldX2Bonus(3);
    stash->activateDamageBonus(5);
    // Uses one of the five, so 4 is what must be stored.
    stash->isActiveDamageBonus();
    EXPECT_EQ(reopened().getInt(Stash::goldX2BonusKey, 0), 3);
    EXPECT_EQ(settings.store().getInt(Stash::damageBonusKey, 0), 4);

    stash->atcivateEnergyBonus(30);
    EXPECT_EQ(reopened().getInt(Stash::energyBonusKey, 0), 30);

    stash->setSuperattackItem("character-4", 2);
    stash->addSuperattackItem("character-1");
    EXPECT_EQ(reopened().getInt(Stash::superAttackItemsKey + "character-4", 0), 2);
    EXPECT_EQ(settings.store().getInt(Stash::superAttackItemsKey + "character-1", 0), 1);

    // A restart finds it all.
    stash.reset();
    // The first Stash is already destroyed, so the values checked below can only come from the
    // store.
    reopened();
    auto restarted = start();
    EXPECT_EQ(restarted->gold, 140);
    EXPECT_EQ(restarted->money, 0);
    EXPECT_EQ(restarted->energy, 6);
    EXPECT_EQ(restarted->goldX2Uses, 3);
    EXPECT_EQ(restarted->damageBonusUses, 4);
    EXPECT_TRUE(restarted->energyBonusActive);
    EXPECT_EQ(restarted->getSuperattackItem("character-4"), 2);
    EXPECT_EQ(restarted->getSuperattackItem("character-1"), 1);
}

// Past 2038 a saved time no longer fits an int: it is kept whole, so the next launch measures the
// real time away rather than years.
TEST_F(StashTest, TimesAfterTwoThousandThirtyEightAreSavedWhole) {
    clock->set(4'102'444'800); // 1 January 2100
    settings.store().setInt(ENERGY, 5);
    // Written directly as 64 bits, because leaveSavedCountdown() narrows the time to an int, whose
    // largest value is 2,147,483,647.
    settings.store().setInt64(Stash::beginTimeEnergyKey, clock->now() - 600);
    settings.store().setInt(Stash::timerEnergyKey, 900);
    auto stash = start();
    EXPECT_EQ(stash->energy, 5);
    EXPECT_EQ(stash->energyCountdown, 300);
    stash->removeEnergy(1);
    // The spend writes a new begin time, which has to keep its full width as well.
    EXPECT_EQ(settings.store().getInt64(Stash::beginTimeEnergyKey, 0), clock->now());
}

TEST_F(StashTest, BalancesStopAtTheLargestAmountInsteadOfWrapping) {
    auto stash = start();
    // Starting from 100, the first addition already passes INT_MAX, where plain signed addition
    // would be undefined; the second starts at the limit. Money crosses it from 1 and is then
    // pushed by a single unit.
    stash->addGold(INT_MAX);
    stash->addGold(INT_MAX);
    stash->addMoney(INT_MAX);
    stash->addMoney(1);
    EXPECT_EQ(stash->gold, INT_MAX);
    EXPECT_EQ(stash->money, INT_MAX);
    EXPECT_EQ(settings.store().getInt(GOLD, 0), INT_MAX);
}
