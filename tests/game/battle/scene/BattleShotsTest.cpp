/*
 * Checks how shots find their targets and when they do damage, with two enemies placed by hand on
 * the real scene. The set-up pauses the model once both have appeared, so health changes only
 * through the shots a test makes; a test that needs the model running resumes it. Positions are in
 * screen coordinates, and results are read as health before and after.
 */
#include "BattleSceneTest.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Enemy.h"

namespace {

class BattleShotsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        start(description({1, 3}, {{1, 1}}));
        waitForEnemies(2);
        // The two ids are taken in the container's order; the tie test counts on `first` being the
        // lower one.
        first = scene->enemyNodes.begin()->first;
        second = std::next(scene->enemyNodes.begin())->first;
        // The model stands still; only what the test does happens.
        manager->pauseGame();
    }

    long first = 0;
    long second = 0;
    const engine::Vec2 spot{1400, 200};
    // Inside the box of an enemy placed at `spot`: its feet are the bottom middle of the box.
    const engine::Vec2 onBox{1400, 230};
};

TEST_F(BattleShotsTest, PointHitTakesTheFrontEnemyAndOnATieTheLowerId) {
    // Both stand on the same spot, so only the drawing order, 1 against 5, can decide, and the
    // second is struck.
    placeEnemy(first, spot, 1);
    placeEnemy(second, spot, 5);
    const int firstHp = enemyHp(first);
    const int secondHp = enemyHp(second);
    EXPECT_TRUE(scene->shots().checkHitOnEnemy(onBox));
    EXPECT_EQ(enemyHp(first), firstHp);
    EXPECT_LT(enemyHp(second), secondHp);

    // Now both are at 1, and the hit goes to the first.
    placeEnemy(second, spot, 1);
    const int beforeTie = enemyHp(first);
    EXPECT_TRUE(scene->shots().checkHitOnEnemy(onBox));
    EXPECT_LT(enemyHp(first), beforeTie);

    EXPECT_FALSE(scene->shots().checkHitOnEnemy({1000, 500}));
}

TEST_F(BattleShotsTest, HealthBarIsOpaqueAfterAHitAndFadesToOneHundredAfterTwoSeconds) {
    placeEnemy(first, spot);
    // Moved out of the way so that the point strikes the first enemy.
    placeEnemy(second, {1800, 500});
    ASSERT_TRUE(scene->shots().checkHitOnEnemy(onBox));
    engine::Node* bar = scene->enemyNodes.at(first)->findDescendantByName("progressHp");
    EXPECT_EQ(bar->opacity(), 255);
    harness.stepSeconds(2);
    EXPECT_EQ(bar->opacity(), 255);
    // The bar is still opaque at 2 s and has reached 100 by 3.1 s, so the fade runs between the
    // two.
    harness.stepSeconds(1.1f);
    EXPECT_EQ(bar->opacity(), 100);
}

TEST_F(BattleShotsTest, PointHitSkipsDyingEnemiesWhileTheStoneAreaStrikesThemWithinSixty) {
    placeEnemy(first, spot);
    placeEnemy(second, {1800, 500});
    // Marked as dying by hand while its health is untouched, so a miss can only come from the
    // mark.
    scene->dyingEnemies.push_back(first);
    const int hp = enemyHp(first);
    EXPECT_FALSE(scene->shots().checkHitOnEnemy(onBox));
    EXPECT_EQ(enemyHp(first), hp);

    const engine::Rect box =
        BattleGeometry::boxRect(*scene->enemyNodes.at(first)->findDescendantByName("box"));
    // The reach is measured from the edge of the box: 61 to its left is one too far, while 59 is
    // within sixty and hurts.
    scene->shots().checkHitBangOnEnemy({box.minX() - 61, box.minY() + 10});
    EXPECT_EQ(enemyHp(first), hp);
    scene->shots().checkHitBangOnEnemy({box.minX() - 59, box.minY() + 10});
    EXPECT_LT(enemyHp(first), hp);
}

TEST_F(BattleShotsTest, ARocketShotDownNeverReachesItsHero) {
    placeEnemy(first, {1800, 500});
    placeEnemy(second, {1800, 300});
    const int hp = heroHp("character-1");
    const engine::Vec2 target(400, 400);
    scene->shots().castRocket(first, {1200, 400}, target, "character-1");
    harness.stepSeconds(0.5f);
    ASSERT_EQ(scene->shootables.size(), 1u);
    engine::Node* rocket = *scene->shootables.begin();
    ASSERT_TRUE(rocket->isVisible());
    // Rockets are shot down through the same point check as enemies; both enemies were moved aside
    // so that neither takes the hit.
    EXPECT_TRUE(scene->shots().checkHitOnEnemy(rocket->position()));
    harness.stepSeconds(3);
    EXPECT_TRUE(scene->shootables.empty());
    EXPECT_EQ(heroHp("character-1"), hp);

    // The same cast left alone does hurt the hero within the same 3 s, which proves that the wait
    // above was long enough.
    scene->shots().castRocket(first, {1200, 400}, target, "character-1");
    harness.stepSeconds(3);
    EXPECT_LT(heroHp("character-1"), hp);
}

TEST_F(BattleShotsTest, EnemyBulletsLandAtATenthThenEveryQuarterSecond) {
    manager->resumeGame();
    // The model runs again here, so the shooter is kept from acting; otherwise its own attacks
    // would add to the damage counted.
    scene->level().enemies.at(first)->canAct = false;
    const int damage = scene->level().enemies.at(first)->damage;
    const int hp = heroHp("character-3");
    // Hits the scene shows at the hero; the other enemy is far off and does not shoot yet.
    scene->shots().castSimpleShot(first, {400, 400}, "character-3", {{0, 0}, {0, 0}, {0, 0}});
    struct Check {
        float at;
        int hits;
    };
    float elapsed = 0;
    // The times bracket the landings at 0.10, 0.35 and 0.60 s. For instance, one hit is expected
    // at 0.33 s and two at 0.38 s.
    for (const Check check : {Check{0.08f, 0}, Check{0.13f, 1}, Check{0.33f, 1}, Check{0.38f, 2},
                              Check{0.58f, 2}, Check{0.63f, 3}}) {
        // Whole frames are stepped, so a check can come up to one frame late; the gaps around each
        // landing leave room for that.
        while (elapsed < check.at) {
            harness.stepFrames(1);
            elapsed += engine::SceneHarness::frameSeconds;
        }
        EXPECT_EQ(hp - heroHp("character-3"), check.hits * damage) << "at " << check.at << " s";
    }
}

TEST_F(BattleShotsTest, AHelperWithoutAPlaceSharesAnOccupiedOneWhenAllAreTaken) {
    const std::size_t places = scene->blockagePlaces.size();
    // One helper more than there are places: with six places, seven helpers fill all six and the
    // last one doubles up.
    for (std::size_t i = 0; i < places + 1; ++i) {
        scene->helpers().initBlockage("spikes", 2, {0, 0});
    }
    std::size_t occupied = 0;
    std::size_t shared = 0;
    for (engine::Node* place : scene->blockagePlaces) {
        occupied += place->childCount() > 0 ? 1 : 0;
        shared += place->childCount() > 1 ? 1 : 0;
    }
    EXPECT_EQ(occupied, places);
    EXPECT_EQ(shared, 1u);
    EXPECT_EQ(scene->blockages.size(), places + 1);
}

} // namespace
