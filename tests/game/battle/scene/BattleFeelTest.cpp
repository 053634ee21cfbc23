/*
 * Checks what the player sees and hears in a real battle: hit tints, the marker over the chosen
 * hero, the boss's bar, feedback sounds, the flight of a collected bonus, and a boss's drawn size
 * against its touch box. Each test starts a battle, sets off one event by calling the scene or the
 * manager directly, steps the harness, and then reads the nodes back. The feedback switches are
 * shared, so a test that turns one off turns it on again afterwards.
 */
#include "game/battle/scene/BattleFeel.h"

#include "BattleSceneTest.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/DrawList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/scene/CollectFlight.h"
#include "game/battle/scene/SceneControls.h"

namespace {

using BattleFeelTest = BattleSceneTest;

// The colour of a skeleton without a tint.
const engine::Color3B white{255, 255, 255};

TEST_F(BattleFeelTest, AHitFlashesTheEnemyBrieflyUnlessTheSwitchIsOff) {
    start(description({1}, {{1, 1}}));
    waitForEnemies(2);
    const long first = scene->enemyNodes.begin()->first;
    const long second = std::next(scene->enemyNodes.begin())->first;
    scene->views().updateHpEnemy(first, 60);
    EXPECT_FALSE(scene->views().enemySkeleton(first)->color() == white);
    // By 0.2 seconds the tint must be gone completely, as the comparison with white is exact.
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(scene->views().enemySkeleton(first)->color() == white);

    BattleFeel::setOn(BattleFeel::hitFlashKey, false);
    scene->views().updateHpEnemy(second, 60);
    // The colour is copied while the switch is still off and judged only after the switch is back
    // on, so the check itself leaves nothing changed.
    const engine::Color3B shown = scene->views().enemySkeleton(second)->color();
    BattleFeel::setOn(BattleFeel::hitFlashKey, true);
    EXPECT_TRUE(shown == white);
    EXPECT_TRUE(BattleFeel::isOn(BattleFeel::hitFlashKey));
}

TEST_F(BattleFeelTest, TheMarkerStandsOverTheHeroWhoShoots) {
    start(description({1, 2, 3}, {{1}}));
    // Lists the heroes whose marker and glow are both showing. Comparing the whole list also
    // proves that the other heroes are unmarked, so a marker left behind after a change of hero
    // fails the test.
    auto markedHeroes = [this] {
        std::vector<std::string> marked;
        for (const auto& [hero, slot] : scene->heroSlots) {
            if (findControl(slot, "selectMarker")->isVisible() &&
                findControl(slot, "selectGlow")->isVisible()) {
                marked.push_back(hero);
            }
        }
        return marked;
    };
    manager->selectCharacter("character-2");
    harness.stepFrames(1);
    EXPECT_EQ(markedHeroes(), std::vector<std::string>{"character-2"});
    manager->selectCharacter("character-1");
    harness.stepFrames(1);
    EXPECT_EQ(markedHeroes(), std::vector<std::string>{"character-1"});
}

TEST_F(BattleFeelTest, ABossShowsItsHealthAndNameInTheHudUntilItFalls) {
    start(description({1}, {{1}}));
    waitForEnemies(1);
    const long id = scene->enemyNodes.begin()->first;
    engine::Node& bar = harness.find("bossBar");
    engine::Node* overEnemy = scene->enemyNodes.at(id)->findDescendantByName("progressHp");
    scene->views().updateHpEnemy(id, 70);
    EXPECT_FALSE(bar.isVisible()) << "an ordinary enemy has no HUD bar";
    EXPECT_TRUE(overEnemy->isVisible());

    // Changing the flag alone shows nothing; the HUD bar appears with the next health update,
    // which also hides the bar over the enemy.
    scene->level().enemies.at(id)->boss = true;
    scene->views().updateHpEnemy(id, 40);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(overEnemy->isVisible()) << "a boss's health shows in the HUD only";
    EXPECT_FLOAT_EQ(findControl<engine::LoadingBar>(&bar, "bossHp")->percent(), 40);
    EXPECT_FALSE(findControl<engine::TextLabel>(&bar, "bossName")->text().empty());
    scene->shots().destroyEnemy(id, "death");
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(BattleFeelTest, HitDeathAndCollectSoundsPlayOnlyWithTheirSwitchAndTheSoundSwitchOn) {
    struct Case {
        const char* name;
        bool feedbackOn;
        bool soundOn;
    };
    // Each switch is turned off alone once, so a sound that obeys only one of them is caught.
    for (const Case c : {Case{"both on", true, true}, Case{"feedback sounds off", false, true},
                         Case{"all sound off", true, false}}) {
        SCOPED_TRACE(c.name);
        RecordedSounds sounds;
        BattleFeel::setOn(BattleFeel::feedbackSoundsKey, c.feedbackOn);
        RecordedSounds::setSoundOn(c.soundOn);
        start(description({1}, {{1, 1}}));
        waitForEnemies(1);
        manager->pauseGame();
        const long id = scene->enemyNodes.begin()->first;
        placeEnemy(id, {1400, 200});
        // Shots at its box until it falls.
        for (int shot = 0; shot < 50 && scene->level().enemies.at(id)->currentHp > 0; ++shot) {
            scene->shots().checkHitOnEnemy({1400, 230});
            harness.stepFrames(1);
        }
        ASSERT_LE(enemyHp(id), 0);
        scene->hud().dropBonus({500, 200}, "character-1");
        harness.stepSeconds(0.6f);
        harness.tap("btnBonus");
        harness.stepFrames(1);
        // One death and one bonus give exactly one sound each, and only with both switches on. The
        // hit sound is checked as more than zero, because the number of shots needed is not fixed.
        const long expected = c.feedbackOn && c.soundOn ? 1 : 0;
        EXPECT_EQ(sounds.count("enemy_hit") > 0, expected > 0);
        EXPECT_EQ(sounds.count("enemy_death"), expected);
        EXPECT_EQ(sounds.count("coin_collect"), expected);
        BattleFeel::setOn(BattleFeel::feedbackSoundsKey, true);
    }
}

TEST_F(BattleFeelTest, ACollectedBonusFliesToItsHerosCountAndGoes) {
    start(description({1, 3}, {{1}}, 30)); // a level where the super attacks are open
    manager->pauseGame();
    scene->hud().dropBonus({500, 200}, "character-3");
    harness.stepSeconds(0.6f);
    // Taken before the tap, as the place where the flight must begin.
    const engine::Vec2 bonus = harness.centreOf("btnBonus");
    harness.tap("btnBonus");
    harness.stepFrames(1);
    engine::Node* flight = scene->childByName(CollectFlight::name);
    ASSERT_NE(flight, nullptr);
    const engine::Vec2 counter = centreOf(*findControl(scene->heroSaNodes.at("character-3"), "labelCountSa"));
    EXPECT_LT(centreOf(*flight).distance(bonus), 2.0f) << "it sets off from the bonus";
    harness.stepSeconds(CollectFlight::flightSeconds);
    // At most a tenth of the way may be left: with 600 units between bonus and counter, the flight
    // must be within 60 of the counter.
    EXPECT_LT(centreOf(*flight).distance(counter), 0.1f * bonus.distance(counter));
    harness.stepSeconds(CollectFlight::burstSeconds + 0.1f);
    EXPECT_EQ(scene->childByName(CollectFlight::name), nullptr);
}

// A touch hits an enemy inside its box, so the boss drawn larger than the others must still be drawn
// inside his: his head and horns too, and his back, through the whole of his walk.
TEST_F(BattleFeelTest, VorhaltWalkingIsDrawnInsideTheBoxATouchMeets) {
    start(description({1}));
    // An id picked by hand, since this level lists no enemies and the boss is put into the scene
    // directly.
    const long id = 1000;
    scene->views().respawnEnemy(id, "boss-2", "walk");
    placeEnemy(id, centreOf(*scene->enemiesField));
    const engine::Rect box = BattleGeometry::boxRect(*findControl(scene->enemyNodes.at(id), "box"));
    const engine::SkeletonAnimation& figure = *scene->enemySkeletons.at(id);
    for (int step = 0; step < 12; ++step) {
        harness.stepSeconds(0.1f);
        engine::DrawList list;
        // Collects the figure's vertices with its parent's world transform applied, so they can be
        // compared with the box.
        figure.visit(list, figure.parent()->worldTransform(), 1);
        // Both maxima start at the opposite edge of the box, so vertices decide them. Only the top
        // and the side of larger x are checked, over 12 steps of 0.1 seconds, 1.2 seconds of
        // walking.
        float top = box.minY();
        float back = box.minX();
        for (const engine::DrawBatch& batch : list.batches()) {
            for (const engine::DrawVertex& vertex : batch.vertices) {
                top = std::max(top, vertex.position.y);
                back = std::max(back, vertex.position.x);
            }
        }
        EXPECT_LE(top, box.maxY()) << "step " << step;
        EXPECT_LE(back, box.maxX()) << "step " << step;
    }
}

} // namespace
