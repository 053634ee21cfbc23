/*
 * Checks what sets the ordinary enemy kinds apart: their volleys, shields, transformations, flight
 * paths and explosions. Most cases put an enemy straight onto the field with enter, provoke it
 * through castAttack, obtainDamage, update or setMovingFlag, and compare the recorder's lines with
 * the exact texts expected. Movement is driven by update and delayed actions by stepSeconds, so a
 * case that needs both must advance both. Several kinds act once when they stop, and the cases
 * report the stop twice to prove it.
 */
#include "BattleClock.h"
#include "EnemyRecorder.h"
#include "EnemyTestSupport.h"
#include "game/battle/model/EnemyClone.h"
#include "game/battle/model/EnemyCloneBomb.h"
#include "game/battle/model/EnemyCloneExso.h"
#include "game/battle/model/EnemyCloneRocket.h"
#include "game/battle/model/EnemyHardSoldier.h"
#include "game/battle/model/EnemyQuadroShield.h"
#include "game/battle/model/EnemyQuadroShot.h"
#include "game/battle/model/EnemyRobospider.h"
#include "game/battle/model/EnemyRobowheels.h"
#include "game/battle/model/EnemyShooter.h"
#include "game/battle/model/EnemySoldier.h"
#include "game/battle/model/EnemySoldierShield.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The default record gives 100 hit points, from which the damage sums in the cases using it start.
template <class Kind> std::shared_ptr<Kind> make(const enemyInfoStruct& info = enemyRecord("kind")) {
    return std::make_shared<Kind>(info, fieldSize);
}

// On the field and walking, as after its appearance.
void enter(Enemy& enemy, float x) {
    // Setting the fields directly sends no signals, so a recorder attached earlier still has an
    // empty log.
    enemy.position = {x, 300};
    enemy.canAct = true;
    enemy.moving = true;
    enemy.attacking = true;
}

TEST(EnemyKindsTest, EachKindFiresItsOwnVolleyAndSomeStandStillForIt) {
    struct Case {
        const char* kind;
        // The cases wrap make in lambdas because a default argument is not part of a function's
        // type: through std::function, make<EnemySoldier> itself could not be called without a
        // record.
        std::function<std::shared_ptr<Enemy>()> make;
        bool moving;
        const char* volley;
        // Whether castAttack clears canAct, leaving the enemy unable to act until endAttack sets
        // it again.
        bool freezes;
    };
    const Case cases[] = {
        {"enemy-1", [] { return make<EnemySoldier>(); }, true, "shots 4 pulemet2 shoot", true},
        {"enemy-2", [] { return make<EnemyShooter>(); }, true, "shots 1 sniper attack", true},
        {"enemy-4 walking", [] { return make<EnemyHardSoldier>(); }, true, "shots 1 pistol walk_shoot",
         false},
        {"enemy-4 standing", [] { return make<EnemyHardSoldier>(); }, false, "shots 1 pistol shoot", false},
        {"enemy-5", [] { return make<EnemyClone>(); }, true, "shots 3 pulemet shoot", false},
        {"enemy-6", [] { return make<EnemyQuadroShot>(); }, true, "shots 1  shot", false},
        {"enemy-7", [] { return make<EnemyCloneExso>(); }, true, "shots 3 pulemet shot", true},
        {"enemy-10", [] { return make<EnemyCloneRocket>(); }, true, "shots 1 rocket_clone shoot", true},
        {"enemy-11", [] { return make<EnemyQuadroShield>(); }, true, "shots 1  fire", false},
        {"enemy-12", [] { return make<EnemyRobospider>(); }, true, "shots 1 rocket_spider shoot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto enemy = c.make();
        EnemyRecorder heard(*enemy);
        enter(*enemy, 400);
        // Replaces the walking state set by enter. It decides which animation enemy-4 fires with:
        // walk_shoot or shoot.
        enemy->moving = c.moving;
        enemy->castAttack();
        EXPECT_TRUE(heard.heard(c.volley));
        EXPECT_EQ(enemy->canAct, !c.freezes);
        enemy->endAttack();
        EXPECT_TRUE(enemy->canAct);
    }
}

TEST(EnemyKindsTest, ShieldTakesTheFirstHitInsideTheFieldOnly) {
    auto outside = make<EnemySoldierShield>();
    // Beyond the right edge the shield absorbs nothing, so the hit counts in full, 100 - 10 = 90,
    // and the shield stays up.
    outside->position.x = fieldSize.width + 50;
    outside->obtainDamage(10, "");
    EXPECT_EQ(outside->currentHp, 90);
    EXPECT_FALSE(outside->dropped);

    auto soldier = make<EnemySoldierShield>();
    EnemyRecorder heard(*soldier);
    enter(*soldier, fieldSize.width - 10);
    // Inside the field the first hit is absorbed whole: no hp line is sent, and the shield starts
    // to come down.
    soldier->obtainDamage(10, "");
    EXPECT_EQ(soldier->currentHp, 100);
    EXPECT_TRUE(soldier->dropped);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clear 1", "play 0 idle_shield"}));
    soldier->castAttack();
    EXPECT_FALSE(heard.heard("shots 1 pistol stay_Shit_ire")); // nothing while the shield comes down

    // Once the drop time has passed, the soldier takes its standing pose, has a reach of 960 and
    // can fire.
    stepSeconds(EnemySoldierShield::dropSeconds);
    EXPECT_EQ(soldier->attackDistance, 960);
    EXPECT_TRUE(heard.heard("play and pause 0 stay_Shit_ire"));
    soldier->castAttack();
    EXPECT_TRUE(heard.heard("shots 1 pistol stay_Shit_ire"));
    // Ending a slowdown must not bring a walking speed back; for a soldier without its shield it
    // stays 0.
    soldier->setSlowDownEnemy(true);
    soldier->setSlowDownEnemy(false);
    EXPECT_EQ(soldier->movementSpeed, 0); // it never walks again
    soldier->obtainDamage(10, "");
    EXPECT_EQ(soldier->currentHp, 90);
}

TEST(EnemyKindsTest, ShieldComesDownWhenTheSoldierStops) {
    auto soldier = make<EnemySoldierShield>();
    enter(*soldier, 500);
    // An update while walking leaves the shield up, which ties the later drop to the stop.
    soldier->update(0);
    EXPECT_FALSE(soldier->dropped);
    soldier->setMovingFlag(false);
    soldier->update(0);
    EXPECT_TRUE(soldier->dropped);
}

TEST(EnemyKindsTest, ExoskeletonBreaksOnceBelowSeventyPercent) {
    auto clone = make<EnemyCloneExso>();
    EnemyRecorder heard(*clone);
    enter(*clone, 500);
    // 100 - 40 = 60 is below 70, so the break starts, and its animations are sent before the hp
    // line. The clone cannot fire until the callback has run.
    clone->obtainDamage(40, "");
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"play with callback 0 death", "stack 0 walk2", "hp 60"}));
    EXPECT_TRUE(clone->transforming);
    clone->castAttack();
    EXPECT_FALSE(heard.heard("shots 3 pulemet shot2"));
    heard.completeAnimation();
    EXPECT_TRUE(clone->canAct);
    EXPECT_FALSE(clone->transforming);

    heard.clear();
    // 20 percent is below the limit as well, but the break does not repeat, so the hp line is all
    // that is heard.
    clone->obtainDamage(40, "");
    EXPECT_EQ(heard.lines, std::vector<std::string>{"hp 20"});
    clone->castAttack();
    EXPECT_TRUE(heard.heard("shots 3 pulemet shot2"));
    clone->obtainDamage(40, "");
    EXPECT_TRUE(heard.heard("destroyed death2"));
}

TEST(EnemyKindsTest, BombCloneThrowsWhereItStopsThenTurnsToItsPistol) {
    seedGenerators();
    auto clone = make<EnemyCloneBomb>();
    EnemyRecorder heard(*clone);
    enter(*clone, 600);
    clone->attack();
    stepSeconds(0.5f);
    EXPECT_TRUE(heard.lines.empty()); // no attack cycle of its own
    EXPECT_EQ(clone->getDamage(), 28);

    clone->setMovingFlag(false);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clear 0", "shots 4 bomb throw"}));
    // Guards the indexing below. The first point is the place where the clone stands, the next two
    // are fixed spots, and for the last one x alone is checked.
    ASSERT_EQ(heard.lastShots.size(), 4u);
    EXPECT_EQ(heard.lastShots[0], engine::Vec2(600, 300));
    EXPECT_EQ(heard.lastShots[1], engine::Vec2(300, 450));
    EXPECT_EQ(heard.lastShots[2], engine::Vec2(200, 370));
    EXPECT_EQ(heard.lastShots[3].x, 50);
    EXPECT_EQ(clone->getDamage(), 28); // while the throw animation runs
    clone->setMovingFlag(false);       // the wall reports it stopped as well
    EXPECT_EQ(heard.count("shots 4 bomb throw"), 1);

    // Closes the throw: the damage changes from 28 to 5 and the first pistol shot goes out at
    // once.
    clone->endAttack();
    EXPECT_EQ(clone->getDamage(), 5);
    EXPECT_EQ(heard.count("shots 1 pistol shot"), 1);
    clone->endAttack(); // later ends change nothing
    stepSeconds(1.01f);
    // One shot at the switch and one about a second later. Had the extra endAttack fired or
    // started a second cycle, the count would be higher.
    EXPECT_EQ(heard.count("shots 1 pistol shot"), 2);
}

TEST(EnemyKindsTest, RollingBombDetonatesOnceWhereItStops) {
    auto bomb = make<EnemyRobowheels>(enemyRecord("enemy-9", 100, 10, 500, 300));
    EnemyRecorder heard(*bomb);
    bomb->runAndAttack();
    // Both the position and the clock advance in each round. The cap of 300 rounds, or 3 s, ends
    // the loop if the bomb never goes off.
    for (int i = 0; i < 300 && !heard.heard("detonation boom bang_big"); ++i) {
        bomb->update(0);
        stepSeconds(0.01f);
    }
    EXPECT_LE(bomb->position.x, 300);
    EXPECT_FALSE(bomb->canAct);
    bomb->setMovingFlag(false); // the wall reports it too
    EXPECT_EQ(heard.count("detonation boom bang_big"), 1);
    EXPECT_FALSE(heard.heard("shots"));

    auto shot = make<EnemyRobowheels>();
    EnemyRecorder shotHeard(*shot);
    // A bomb that is shot down goes through the destroyed signal and sends no detonation line. 500
    // damage against 100 hit points is reported as 0, not -400.
    shot->obtainDamage(500, "");
    EXPECT_EQ(shotHeard.lines, (std::vector<std::string>{"hp 0", "destroyed bang_big", "sound boom"}));
}

TEST(EnemyKindsTest, DronePatrolsBetweenXThreeHundredAndTheRightEdge) {
    auto drone = make<EnemyQuadroShot>(enemyRecord("enemy-6", 100, 2));
    EnemyRecorder heard(*drone);
    enter(*drone, fieldSize.width + 50);
    // Fixing the angle and the climb makes the step predictable: at speed 2 the drone moves 2 to
    // the left and rises by 0.5, the sine of 30 degrees.
    drone->flight.angle = 30;
    drone->flight.climbFactor = 1;
    drone->update(0);
    EXPECT_FLOAT_EQ(drone->position.x, fieldSize.width + 48); // still coming in
    EXPECT_FLOAT_EQ(drone->position.y, 300.5f);
    EXPECT_EQ(heard.lastDrawOrder, EnemyQuadroShot::flyingDrawOrder);

    drone->position = {299, 300};
    drone->update(0);
    EXPECT_FLOAT_EQ(drone->position.x, 301); // turned back at the left bound
    // The direction carries over from the step before: the drone now flies right, so crossing the
    // edge turns it round. This check therefore has to come after the one at the left bound.
    drone->position = {fieldSize.width + 1, 300};
    drone->update(0);
    EXPECT_FLOAT_EQ(drone->position.x, fieldSize.width - 1); // and at the right edge once it has entered

    drone->position = {500, fieldSize.height - 99};
    drone->update(0);
    // The angle is mirrored, 360 - 30 = 330, which turns the climb into a descent.
    EXPECT_FLOAT_EQ(drone->flight.angle, 330); // bounced off the ceiling
    EXPECT_LT(drone->position.y, fieldSize.height - 99);
}

TEST(EnemyKindsTest, DroneHumsFromItsAppearanceToItsDeathAndReachesTheWholeField) {
    seedGenerators();
    auto drone = make<EnemyQuadroShot>();
    EnemyRecorder heard(*drone);
    drone->runAndAttack();
    EXPECT_EQ(drone->attackDistance, 910);
    EXPECT_TRUE(drone->isFlyingEnemy());
    stepSeconds(2.6f);
    // The full list is compared, so in these 2.6 s the hum starts once and no volley is fired.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"respawn idle", "sound quadro_run"}));
    drone->obtainDamage(500, "");
    EXPECT_TRUE(heard.heard("end sound quadro_run"));
}

TEST(EnemyKindsTest, ShieldDroneDivesAtHalfItsHitPointsAndExplodesWhereItIsStopped) {
    auto drone = make<EnemyQuadroShield>(enemyRecord("enemy-11", 100, -3));
    EnemyRecorder heard(*drone);
    enter(*drone, 700);
    drone->obtainDamage(49, "");
    EXPECT_FALSE(drone->kamikaze);
    // 51 percent is not enough and 50 is, so the limit includes exactly one half.
    drone->obtainDamage(1, "");
    EXPECT_TRUE(drone->kamikaze);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"hp 51", "play 0 smoke", "hp 50"}));
    EXPECT_EQ(drone->getDamage(), EnemyQuadroShield::kamikazeDamage);
    EXPECT_EQ(drone->getAnimNameIdle(), "smoke");

    drone->update(0);
    // The record's speed is -3, yet the dive goes left by 2 x 3 = 6, from 700 to 694, so the sign
    // does not turn it round.
    EXPECT_EQ(drone->position, engine::Vec2(694, 300)); // left at twice its speed, level
    drone->setMovingFlag(false);
    drone->setMovingFlag(false);
    EXPECT_EQ(heard.count("detonation boom explosion"), 1);
    EXPECT_FALSE(drone->canAct);
}

TEST(EnemyKindsTest, SpiderEntersBelowTheTopAndStopsAtFourHundred) {
    seedGenerators();
    auto spider = make<EnemyRobospider>(enemyRecord("enemy-12", 100, 7));
    EXPECT_EQ(spider->position.x, fieldSize.width + 100);
    EXPECT_GE(spider->position.y, 150);
    // The height is random, from 150 up to but not including 150 + 640 - 269 = 521.
    EXPECT_LT(spider->position.y, 150 + 640 - 269);

    EnemyRecorder heard(*spider);
    enter(*spider, 450);
    // Seven steps of 7 lead from 450 to 401, and an eighth would give 394, past the line at 400.
    // Without the stop, twenty steps would end at 310.
    for (int i = 0; i < 20; ++i) {
        spider->update(0);
    }
    EXPECT_FALSE(spider->moving);
    EXPECT_FLOAT_EQ(spider->position.x, 401);
    EXPECT_TRUE(heard.heard("play and pause 0 idle"));
}

} // namespace
