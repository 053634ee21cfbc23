/*
 * Takes three boss classes through their entrance, their reactions to lost hit points and their
 * attacks. The bosses have 100 hit points, so damage and percentage are the same number, and a
 * call to update moves them one step of their speed even though its argument is 0. An
 * EnemyRecorder collects the signals and holds the callback a boss hands over with an animation;
 * the boss goes on when completeAnimation runs it. Vorhalt's hold on fire follows the stepped
 * clock instead.
 */
#include "BattleClock.h"
#include "EnemyRecorder.h"
#include "EnemyTestSupport.h"
#include "game/battle/model/EnemyBossKiborg.h"
#include "game/battle/model/EnemyBossMezzaran.h"
#include "game/battle/model/EnemyBossVorhalt.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

template <class Boss> std::shared_ptr<Boss> make(float speed = 1) {
    return std::make_shared<Boss>(enemyRecord("boss", 100, speed), fieldSize);
}

TEST(EnemyBossesTest, KiborgWalksInAndStandsAtFiveHundred) {
    auto boss = make<EnemyBossKiborg>(10);
    EnemyRecorder heard(*boss);
    boss->run();
    EXPECT_TRUE(boss->boss);
    EXPECT_EQ(boss->position, engine::Vec2(1310, 210));
    EXPECT_EQ(heard.lines, std::vector<std::string>{"respawn steps_ROBOT"});
    // A hundred steps of 10 would carry the boss to 310. It stops by itself after 80 of them, at
    // 1310 - 800 = 510.
    for (int i = 0; i < 100; ++i) {
        boss->update(0);
    }
    EXPECT_FALSE(boss->moving);
    EXPECT_FLOAT_EQ(boss->position.x, 510);
    EXPECT_TRUE(heard.heard("play and pause 0 steps_fire_ROBOT"));
}

TEST(EnemyBossesTest, KiborgReactsToOneThresholdPerHitWithTheStageItPasses) {
    auto boss = make<EnemyBossKiborg>();
    EnemyRecorder heard(*boss);
    boss->run();
    heard.clear();

    boss->obtainDamage(25, ""); // 100 -> 75 percent, walking
    EXPECT_EQ(boss->stage, 3);
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"clear 0", "play with callback 0 steps_ROBOT2",
                                        "stack 0 steps_2_ROBOT2", "sound boss-1_drop_list", "hp 75"}));
    // Runs the callback that came with the reaction; until then the boss counts as reacting and
    // does not fire.
    heard.completeAnimation();
    EXPECT_FALSE(boss->reacting);

    boss->moving = false;
    heard.clear();
    boss->obtainDamage(60, ""); // 75 -> 15 percent: only the 20 threshold
    EXPECT_EQ(boss->stage, 0);
    EXPECT_TRUE(heard.heard("play with callback 0 steps_fire_ROBOT5"));
    boss->castAttack();
    EXPECT_FALSE(heard.heard("shots 3  steps_fire_2_ROBOT5")); // not while reacting
    heard.completeAnimation();
    EXPECT_TRUE(heard.heard("play and pause 0 steps_fire_2_ROBOT5"));
    boss->castAttack();
    EXPECT_TRUE(heard.heard("shots 3  steps_fire_2_ROBOT5"));

    boss->obtainDamage(5, ""); // 15 -> 10 percent: the 40 threshold is still there
    // The 20 threshold is already spent, so the 40 one answers this hit and the stage goes up from
    // 0 to 1 although hit points fell.
    EXPECT_EQ(boss->stage, 1);
    heard.clear();
    // This hit takes 10 to -10 but reports 0. The next 20 is reported as the raw -30.
    boss->obtainDamage(20, "");
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"hp 0", "destroyed dead_ROBOT", "sound boss-1_death"}));
    heard.clear();
    boss->obtainDamage(20, "");
    EXPECT_EQ(heard.lines, std::vector<std::string>{"hp -30"}); // a dead boss no longer reacts
}

TEST(EnemyBossesTest, VorhaltRetreatsTwiceAndIsUntouchableUntilItShowsAgain) {
    auto boss = make<EnemyBossVorhalt>(5);
    EnemyRecorder heard(*boss);
    boss->run();
    EXPECT_EQ(boss->position.x, fieldSize.width + 400);

    boss->obtainDamage(55, ""); // 45 percent
    EXPECT_TRUE(boss->retreating);
    EXPECT_EQ(heard.count("boss"), 1);
    // Has no effect during the retreat: 45 hit points remain, from which the later hits of 25 and
    // 15 lead to 20 and 5.
    boss->obtainDamage(40, "");
    EXPECT_EQ(boss->currentHp, 45);
    boss->position.x = 700;
    boss->update(0);
    EXPECT_EQ(boss->position, engine::Vec2(705, 210)); // walking back out

    // Ends the retreat; without this call the next hit would be ignored too.
    boss->showBoss();
    boss->obtainDamage(25, ""); // 20 percent
    EXPECT_EQ(heard.count("boss"), 2);
    boss->showBoss();
    boss->obtainDamage(15, ""); // 5 percent: no third retreat
    EXPECT_EQ(heard.count("boss"), 2);
    EXPECT_FALSE(boss->retreating);
}

TEST(EnemyBossesTest, VorhaltReactsOnTrackOneWithTheStageItHadAndHoldsFireForTwoSeconds) {
    auto boss = make<EnemyBossVorhalt>();
    EnemyRecorder heard(*boss);
    boss->obtainDamage(25, ""); // 75 percent
    EXPECT_TRUE(heard.heard("play with callback 1 hit1"));
    EXPECT_TRUE(heard.heard("sound boss-2_drop_list"));
    heard.completeAnimation();
    EXPECT_TRUE(heard.heard("play and pause 0 hit2"));
    // The reaction's animation is over, yet fire is still held: the wait is measured by the clock
    // and not by the callback.
    boss->castAttack();
    EXPECT_FALSE(heard.heard("shots 3  shoot-2"));
    stepSeconds(EnemyBossVorhalt::reactionSeconds);
    boss->castAttack();
    EXPECT_TRUE(heard.heard("shots 3  shoot-2"));
}

TEST(EnemyBossesTest, MezzaranDescendsBelowSixtyPercentAndLandsAtTheRightEdge) {
    auto boss = make<EnemyBossMezzaran>(2);
    EnemyRecorder heard(*boss);
    boss->run();
    EXPECT_EQ(boss->position, engine::Vec2(fieldSize.width + 400, 20));
    EXPECT_EQ(heard.lines, std::vector<std::string>{"respawn idle"});

    // Leaves exactly 60 percent, which is not enough. The single point after it gives 59 and
    // starts the descent, so the limit is strict.
    boss->obtainDamage(40, "");
    EXPECT_FALSE(boss->descending);
    boss->obtainDamage(1, "");
    EXPECT_TRUE(boss->descending);

    boss->position = {500, 100};
    boss->update(0);
    EXPECT_FLOAT_EQ(boss->position.x, 506); // right at three times its speed
    EXPECT_LT(boss->position.y, 100);       // towards the landing height
    // The cap lets a boss that never lands fail the next check instead of looping forever.
    for (int i = 0; i < 100 && !boss->landed; ++i) {
        boss->update(0);
    }
    EXPECT_TRUE(boss->landed);
    // Steps of 6 overshoot the landing line at width - 100 by less than 6, hence the upper bound
    // of width - 94.
    EXPECT_GE(boss->position.x, fieldSize.width - 100);
    EXPECT_LT(boss->position.x, fieldSize.width - 94);
    EXPECT_TRUE(heard.heard("play with callback 0 jump"));
    EXPECT_TRUE(heard.heard("box 0 220"));
    boss->castAttack();
    EXPECT_FALSE(heard.heard("shots 1 rocket_mezzaran shoot")); // not while dropping

    // Empties the log but keeps the pending callback, which the next line needs to finish the
    // jump.
    heard.clear();
    heard.completeAnimation();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"play 0 walk", "boss", "reinforcements"}));
    EXPECT_EQ(boss->getAnimNameIdle(), "idle-ground");
    const float landedX = boss->position.x;
    boss->update(0);
    EXPECT_FLOAT_EQ(boss->position.x, landedX - 2); // walking left on the ground

    boss->castAttack();
    EXPECT_TRUE(heard.heard("play with callback 1 attack-ground2"));
    // The ground attack blocks further actions until its animation callback runs.
    EXPECT_FALSE(boss->canAct);
    heard.completeAnimation();
    EXPECT_TRUE(boss->canAct);
}

} // namespace
