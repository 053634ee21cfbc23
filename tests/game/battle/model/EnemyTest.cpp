/*
 * Runs a single enemy model on a hand-stepped battle clock, with no scene around it. Each test
 * builds an enemy from a record, often attaches a recorder that turns what the enemy raises into
 * text lines, then calls the model or steps the clock and compares state and lines. Movement
 * happens only where a test calls update, so tests that merely step the clock see timers without
 * walking. The registry of enemy ids is a shared singleton, which the id test sets to a known
 * number first.
 */
#include "game/battle/model/Enemy.h"

#include "BattleClock.h"
#include "EnemyRecorder.h"
#include "EnemyTestSupport.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A plain walker that notes when and where it attacks.
class WalkingEnemy : public Enemy {
public:
    using Enemy::Enemy;
    // The elapsed time is ignored, so each call is one walking step and walkUntil can pass 0.
    void update(float) override { walk(false); }
    // One entry per attack: the vector's size is the attack count, its values are where the enemy
    // stood.
    void castAttack() override { attackXs.push_back(position.x); }

    std::vector<float> attackXs;
};

std::shared_ptr<WalkingEnemy> makeEnemy(const enemyInfoStruct& info) {
    return std::make_shared<WalkingEnemy>(info, fieldSize);
}

// Steps the clock and the enemy's walk together, as the level does, until `done` or `seconds` pass.
template <class Done> void walkUntil(Enemy& enemy, float seconds, Done done) {
    // Time runs in hundredths of a second, so 20 seconds allow 2000 steps. The condition is tested
    // before each step, so nothing moves once it holds. Running out of time is silent; the caller
    // has to assert the outcome itself.
    for (int i = 0; i < static_cast<int>(seconds * 100) && !done(); ++i) {
        enemy.update(0);
        stepSeconds(0.01f);
    }
}

TEST(EnemyTest, StartsOffFieldAndAppearsAfterItsDelayWithIdsFromTheRegistry) {
    seedGenerators();
    TimerManager::getInstance()->nextEnemyId = 41;
    auto first = makeEnemy(enemyRecord("enemy-1"));
    auto second = makeEnemy(enemyRecord("enemy-1"));
    EXPECT_EQ(first->id, 41);
    EXPECT_EQ(second->id, 42);
    EXPECT_EQ(TimerManager::getInstance()->nextEnemyId, 43);
    // The start lies 100 to the right of the 960 wide field, so the enemy has to walk in.
    EXPECT_EQ(first->position.x, 1060);
    EXPECT_GE(first->position.y, 1);
    EXPECT_LE(first->position.y, 560);
    EXPECT_EQ(first->startPosition, first->position);

    EnemyRecorder heard(*first);
    first->runAndAttack();
    // The two steps bracket the delay: still inactive at 0.49 s, active by 2.51 s.
    stepSeconds(0.49f);
    EXPECT_FALSE(first->canAct);
    stepSeconds(2.02f);
    EXPECT_TRUE(first->canAct);
    EXPECT_TRUE(first->moving);
    EXPECT_TRUE(first->attacking);
    EXPECT_EQ(heard.lines, std::vector<std::string>{"respawn walk"});
}

TEST(EnemyTest, CorrectsDistancesOutsideTheFieldOnTheFirstCheck) {
    // Both distances are out of range on purpose: the stop distance of 150 is raised to 200, and
    // the attack distance of 2000 drops to 910, which is 50 less than the field's width.
    auto enemy = makeEnemy(enemyRecord("enemy-1", 100, 1, 2000, 150));
    enemy->runAndAttack();
    EXPECT_EQ(enemy->stopDistance, 150); // the catalog's figure until the checks run
    stepSeconds(0.01f);
    EXPECT_EQ(enemy->stopDistance, 200);
    EXPECT_EQ(enemy->attackDistance, 910);
}

TEST(EnemyTest, StoppingRaisesTheAttackDistanceSoItAttacksWhereItStands) {
    // With an attack distance of 300 and a stop distance of 400 the enemy halts before its target
    // is in reach. Unless halting lifted the attack distance to 400, it would stand there and
    // never attack.
    auto enemy = makeEnemy(enemyRecord("enemy-1", 100, 10, 300, 400));
    EnemyRecorder heard(*enemy);
    enemy->runAndAttack();
    walkUntil(*enemy, 20, [&] { return !enemy->attackXs.empty(); });

    // Also catches a walk that ran out of time, and guards the index below.
    ASSERT_EQ(enemy->attackXs.size(), 1u);
    EXPECT_LE(enemy->attackXs[0], 400);
    EXPECT_GT(enemy->attackXs[0], 380);
    EXPECT_EQ(enemy->attackDistance, 400);
    EXPECT_FALSE(enemy->moving);
    EXPECT_TRUE(heard.heard("play and pause 0 ")); // the base pause animation is empty
}

TEST(EnemyTest, TypedDamageIsStrongerOnItsOwnTypeAndTruncated) {
    struct Case {
        const char* heroType;
        int percentLeft;
    };
    // Ten points of damage cost the fire enemy 14, 6 and 10 hit points in turn. Full health is
    // 100, so one number serves as both the remaining hit points and the reported percentage.
    for (const Case& hit : {Case{"fire", 86}, Case{"ice", 94}, Case{"", 90}}) {
        SCOPED_TRACE(hit.heroType);
        auto enemy = makeEnemy(enemyRecord("enemy-1", 100, 1, 500, 300, "fire"));
        EnemyRecorder heard(*enemy);
        enemy->obtainDamage(10, hit.heroType);
        EXPECT_EQ(enemy->currentHp, hit.percentLeft);
        EXPECT_EQ(heard.lines, std::vector<std::string>{"hp " + std::to_string(hit.percentLeft)});
    }
}

TEST(EnemyTest, TwoKillingHitsDestroyItOnce) {
    auto enemy = makeEnemy(enemyRecord("enemy-1", 10));
    EnemyRecorder heard(*enemy);
    enemy->obtainDamage(20, "");
    enemy->obtainDamage(20, "");
    // The first hit leaves 10 - 20 = -10 and is reported as 0. The second leaves -30, which is
    // -300 percent of 10: it is still reported, unclamped, but destroys nothing again.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"hp 0", "destroyed death", "hp -300"}));
    EXPECT_TRUE(enemy->dead);
    EXPECT_FALSE(enemy->canAct);
}

// The largest damage, typed or not, and hit again: hit points stop at their lowest, never wrap.
TEST(EnemyTest, TheLargestDamageKillsWithoutWrappingRound) {
    for (const char* type : {"fire", "ice", ""}) {
        SCOPED_TRACE(type);
        auto enemy = makeEnemy(enemyRecord("enemy-1", 100, 1, 500, 300, "fire"));
        EnemyRecorder heard(*enemy);
        enemy->obtainDamage(INT_MAX, type);
        enemy->obtainDamage(INT_MAX, type);
        EXPECT_TRUE(enemy->dead);
        // Untyped, the first hit leaves 100 - 2147483647 = -2147483547; the second would pass
        // INT_MIN, so the value has to stop there.
        EXPECT_EQ(enemy->currentHp, INT_MIN);
        EXPECT_EQ(heard.lines.front(), "hp 0");
    }
}

TEST(EnemyTest, RecordWithoutHitPointsReportsZeroAndDiesOnItsFirstHit) {
    // Neither value can serve as the base of a percentage: 0 would be a division by zero, and with
    // -5 the first hit leaves -6, which would read as 120 percent.
    for (int hp : {0, -5}) {
        auto enemy = makeEnemy(enemyRecord("enemy-1", hp));
        EnemyRecorder heard(*enemy);
        enemy->obtainDamage(1, "");
        enemy->obtainDamage(1, "");
        EXPECT_EQ(heard.lines, (std::vector<std::string>{"hp 0", "destroyed death", "hp 0"}));
    }
}

TEST(EnemyTest, PausedEnemyKeepsItsRhythmButSkipsItsAttacks) {
    auto enemy = makeEnemy(enemyRecord("enemy-1"));
    enemy->position.x = 100; // already within reach
    enemy->attack();
    stepSeconds(0.01f); // the check fires: the first attack, then one every second
    ASSERT_EQ(enemy->attackXs.size(), 1u);

    stepSeconds(0.5f);
    enemy->setPause(true);
    stepSeconds(2.0f); // two interval ends pass while paused
    EXPECT_EQ(enemy->attackXs.size(), 1u);
    enemy->setPause(false);
    // Attacks fall due at 0.01, 1.01, 2.01 and 3.01 s. The pause covers 0.51 to 2.51 and swallows
    // two of them; this step ends at 3.00, the next at 3.02. An interval restarted on release
    // would not end before 3.51.
    stepSeconds(0.49f);
    EXPECT_EQ(enemy->attackXs.size(), 1u);
    stepSeconds(0.02f); // the next interval end of the running rhythm
    EXPECT_EQ(enemy->attackXs.size(), 2u);
}

TEST(EnemyTest, DeadEnemyNeverAttacksOrActsAgain) {
    auto enemy = makeEnemy(enemyRecord("enemy-1", 10));
    enemy->position.x = 100;
    enemy->attack();
    stepSeconds(0.01f);
    enemy->obtainDamage(50, "");
    enemy->endAttack(); // the last attack animation ends after the death
    // Long enough for further attacks at one a second, had the death or the late endAttack left
    // the rhythm running.
    stepSeconds(3);
    EXPECT_EQ(enemy->attackXs.size(), 1u);
    EXPECT_FALSE(enemy->canAct);
}

TEST(EnemyTest, SlowingTwiceAndRestoringOnceGivesTheBaseSpeed) {
    auto enemy = makeEnemy(enemyRecord("enemy-1", 100, 2));
    enemy->setSlowDownEnemy(true);
    enemy->setSlowDownEnemy(true);
    // A quarter of the base speed of 2. Slowing does not compound, or the second call would give
    // 0.125, and restoring goes straight back to the base.
    EXPECT_FLOAT_EQ(enemy->movementSpeed, 0.5f);
    enemy->setSlowDownEnemy(false);
    EXPECT_FLOAT_EQ(enemy->movementSpeed, 2);
}

TEST(EnemyTest, DropsOneBonusAtMost) {
    auto enemy = makeEnemy(enemyRecord("enemy-1"));
    EnemyRecorder heard(*enemy);
    enemy->dropBonus("character-2");
    // Another hero's name makes no difference: the first drop uses up the enemy's only one.
    enemy->dropBonus("character-3");
    EXPECT_EQ(heard.lines, std::vector<std::string>{"bonus character-2"});
}

TEST(EnemyTest, StunClearsTheWalkAndReleasingStacksItAgain) {
    auto enemy = makeEnemy(enemyRecord("enemy-1"));
    EnemyRecorder heard(*enemy);
    enemy->setStuningFlag(true);
    EXPECT_TRUE(enemy->stunned);
    enemy->setStuningFlag(false);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clear 0", "stack 0 walk"}));
}

} // namespace
