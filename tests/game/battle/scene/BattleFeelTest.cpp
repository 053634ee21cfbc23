/*
 * Checks the visual feedback of a battle in the real scene: the flash on a hit enemy, the marker
 * over the active hero and the boss's health bar. The tests feed health changes and hero choices
 * in directly, then read colours and visibility from the nodes.
 */
#include "game/battle/scene/BattleFeel.h"

#include "BattleSceneTest.h"
#include "engine/base/SettingsStore.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/scene/SceneControls.h"

namespace {

using BattleFeelTest = BattleSceneTest;

const engine::Color3B white{255, 255, 255};

TEST_F(BattleFeelTest, AHitFlashesTheEnemyBrieflyUnlessTheSwitchIsOff) {
    start(description({1}, {{1, 1}}));
    waitForEnemies(2);
    // Two enemies are needed: the second has never been hit, so its colour cannot be left over
    // from the first flash.
    const long first = scene->enemyNodes.begin()->first;
    const long second = std::next(scene->enemyNodes.begin())->first;
    scene->views().updateHpEnemy(first, 60);
    EXPECT_FALSE(scene->views().enemySkeleton(first)->color() == white);
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(scene->views().enemySkeleton(first)->color() == white);

    BattleFeel::setOn(BattleFeel::hitFlashKey, false);
    scene->views().updateHpEnemy(second, 60);
    // The colour is read while the switch is off, and the switch is turned on again before the
    // result is judged.
    const engine::Color3B shown = scene->views().enemySkeleton(second)->color();
    BattleFeel::setOn(BattleFeel::hitFlashKey, true);
    EXPECT_TRUE(shown == white);
    EXPECT_TRUE(BattleFeel::isOn(BattleFeel::hitFlashKey));
}

TEST_F(BattleFeelTest, TheMarkerStandsOverTheHeroWhoShoots) {
    start(description({1, 2, 3}, {{1}}));
    auto markedHeroes = [this] {
        std::vector<std::string> marked;
        for (const auto& [hero, slot] : scene->heroSlots) {
            // Marker and glow must both show; a slot with only one of them does not count as
            // marked.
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
    scene->views().updateHpEnemy(id, 70);
    EXPECT_FALSE(bar.isVisible()) << "an ordinary enemy has no HUD bar";

    // The flag is set on an enemy already in play, so the same enemy first proves that no bar
    // appears and then that one does at the next health change.
    scene->level().enemies.at(id)->boss = true;
    scene->views().updateHpEnemy(id, 40);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FLOAT_EQ(findControl<engine::LoadingBar>(&bar, "bossHp")->percent(), 40);
    EXPECT_FALSE(findControl<engine::TextLabel>(&bar, "bossName")->text().empty());
    scene->shots().destroyEnemy(id, "death");
    EXPECT_FALSE(bar.isVisible());
}

} // namespace
