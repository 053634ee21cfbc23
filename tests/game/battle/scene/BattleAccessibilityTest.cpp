// The accessibility settings where the player meets them: in the real battle scene, drawn by the
// game's renderer where colours matter (pictures of each palette go where RenderedStage says).
#include "BattleSceneTest.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/scene/BattleHud.h"
#include "game/battle/scene/BattlePalette.h"
#include "game/battle/scene/SceneControls.h"
#include "game/core/AccessibilitySettings.h"
#include "game/popup/ControlWiring.h"
#include "tests/game/screens/RenderedStage.h"

#include <algorithm>
#include <set>

namespace {

using Settings = AccessibilitySettings;

// The colour a skeleton shows when no tint lies on it; the flashing test compares against it with
// ==, so even a faint tint counts as tinted.
const engine::Color3B white{255, 255, 255};

class BattleAccessibilityTest : public BattleSceneTest {
protected:
    // The text scale is static and outlives the fixture. Putting it back in the destructor works
    // even when a failed ASSERT leaves a test early, so the next test measures its labels at
    // normal size.
    ~BattleAccessibilityTest() override { engine::TextLabel::setTextScale(1); }

    // Arsus (bullets) and Ler (blades) against one enemy-1 standing in the open.
    long startWithAnEnemyInSight() {
        start(description({1, 2}, {{1}}));
        waitForEnemies(1);
        const long id = scene->enemyNodes.begin()->first;
        // A fixed place keeps the enemy's bar at a known spot before pixels are read from the
        // picture.
        placeEnemy(id, {1300, 500});
        scene->views().updateHpEnemy(id, 100); // its bar shows from the first hit on; show it now
        return id;
    }
    // Both lookups must succeed: at() throws for a hero who is not in the battle, and the control
    // found is dereferenced without a null check.
    engine::LoadingBar& heroBar(const std::string& hero) {
        return *findControl<engine::LoadingBar>(scene->heroSlots.at(hero), "hpBar");
    }
    engine::LoadingBar& enemyBar(long id) {
        return *findControl<engine::LoadingBar>(scene->enemyNodes.at(id), "progressHp");
    }
    // The middle of the node's box in world coordinates, which is what the tests hand to
    // stage.pixel.
    static engine::Vec2 middleOf(const engine::Node& node) {
        const engine::Rect box = node.worldBoundingBox();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
    // How often the colour along the bar's middle row turns from light to dark or back.
    int stripesAcross(const RenderedStage& stage, const engine::Node& bar) const {
        // Samples one row at steps of one unit and leaves out 4 units at each end, so the bar's
        // edges do not count as stripes. A row that reads light, dark, light, dark gives 3 turns,
        // while a bar of one colour gives 0.
        const engine::Rect box = bar.worldBoundingBox();
        const float y = box.minY() + box.size.height / 2;
        int turns = 0;
        bool wasDark = false;
        for (float x = box.minX() + 4; x < box.maxX() - 4; ++x) {
            const engine::Color4B p = stage.pixel({x, y});
            // Red alone decides: 139 is dark and 140 is light.
            const bool dark = p.r < 140;
            // The first sample has nothing before it to differ from. Without the check on x, a bar
            // that begins dark would count a turn against the initial false.
            turns += x > box.minX() + 4 && dark != wasDark ? 1 : 0;
            wasDark = dark;
        }
        return turns;
    }
};

// The same battle is started twice, first with the usual colours and then with the safe palette,
// and the same spots are read from the rendered picture each time. The margins, such as 40 or 80
// out of 255, ask for a clearly dominant channel and leave room for shading.
TEST_F(BattleAccessibilityTest, TheSafePaletteTurnsHeroHealthBlueStripesEnemyHealthAndMarksEachDamageType) {
    RenderedStage stage;
    const long usual = startWithAnEnemyInSight();
    stage.draw();
    const engine::Color4B usualHero = stage.pixel(middleOf(heroBar("character-1")));
    EXPECT_GT(usualHero.g, usualHero.b + 40) << "green";
    // One turn is allowed, so a single change of brightness along the row is still a plain bar;
    // stripes would give several.
    EXPECT_LE(stripesAcross(stage, enemyBar(usual)), 1) << "one plain red";
    EXPECT_EQ(heroBar("character-1").childByName(BattlePalette::markName), nullptr);
    EXPECT_TRUE(stage.shoot("battle-palette-usual"));

    // The palette is switched before the second battle starts, so that battle is set up under it.
    // The id from the first battle belongs to a scene that has been replaced; from here on only
    // the new id may be looked up.
    Settings::setColourSafePalette(true);
    const long safe = startWithAnEnemyInSight();
    stage.draw();
    const engine::Color4B safeHero = stage.pixel(middleOf(heroBar("character-1")));
    EXPECT_GT(safeHero.b, safeHero.g + 40) << "blue";
    EXPECT_GT(safeHero.b, safeHero.r + 80) << "blue";
    // Six turns are three whole dark stripes when the row starts light: each stripe adds one turn
    // going in and one coming out.
    EXPECT_GE(stripesAcross(stage, enemyBar(safe)), 6) << "dark stripes across the enemy's bar";
    // Arsus shoots bullets (a round orange mark), Ler throws blades (a sky-blue triangle).
    const engine::Node* bullet = heroBar("character-1").childByName(BattlePalette::markName);
    const engine::Node* blade = heroBar("character-2").childByName(BattlePalette::markName);
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(blade, nullptr);
    const engine::Color4B round = stage.pixel(middleOf(*bullet));
    // The triangle is read 4 units below the middle of its box, since y grows upwards here.
    const engine::Color4B triangle = stage.pixel(middleOf(*blade) + engine::Vec2(0, -4));
    EXPECT_GT(round.r, round.b + 120) << "orange";
    EXPECT_GT(triangle.b, triangle.r + 80) << "sky blue";
    EXPECT_NE(enemyBar(safe).childByName(BattlePalette::markName), nullptr);
    EXPECT_TRUE(stage.shoot("battle-palette-safe"));
}

// The run with shaking on is the control: it proves that the fall and the quake do move the scene
// within the frames watched. Without it, the still scene of the second run could pass merely
// because nothing had been set off.
TEST_F(BattleAccessibilityTest, WithScreenShakeOffNeitherAFallingBossNorTheQuakeMovesTheBattle) {
    for (const bool shake : {true, false}) {
        Settings::setScreenShake(shake);
        start(description({1, 2}, {{1}}));
        waitForEnemies(1);
        const long id = scene->enemyNodes.begin()->first;
        // The flag is set on the live model before the killing blow, because it is the fall of a
        // boss that shakes the field.
        scene->level().enemies.at(id)->boss = true;
        scene->level().hitByEnemy(id, 1000000, ""); // a boss that falls shakes the field
        // Gathers the distinct heights of the scene across both shakes. A scene that stays at 0
        // leaves one entry however many frames pass, so more than one entry means that it moved.
        std::set<float> heights;
        for (int frame = 0; frame < 12; ++frame) {
            harness.stepFrames(1);
            heights.insert(scene->position().y);
        }
        scene->hud().beginSuperAttack("character-2"); // the quake shakes until it ends
        for (int frame = 0; frame < 12; ++frame) {
            harness.stepFrames(1);
            heights.insert(scene->position().y);
        }
        // Ending the attack must also bring the scene back to exactly 0, which is checked below
        // for both settings.
        scene->hud().endSuperAttack("character-2");
        EXPECT_EQ(heights.size() > 1, shake) << "screen shake " << shake;
        EXPECT_EQ(scene->position().y, 0);
    }
}

// Both settings play the same steps, and each expectation compares a condition with the setting
// itself, so one line checks that the effect is there normally and gone when reduced. The pop at
// the end is the exception: it must happen in both runs.
TEST_F(BattleAccessibilityTest, ReducedFlashingKeepsHitsAndKillsUntintedButThePopAndBlinkingColoursStill) {
    for (const bool reduced : {false, true}) {
        Settings::setReducedFlashing(reduced);
        start(description({1}, {{9, 1, 1}})); // enemy-9's lamp blinks as it walks
        waitForEnemies(3);
        std::vector<long> soldiers;
        long walker = 0;
        // The enemies are told apart by name, so the order in which they appeared does not matter.
        for (const auto& [id, enemy] : scene->level().enemies) {
            if (enemy->name == "enemy-9") {
                walker = id;
            } else {
                soldiers.push_back(id);
            }
        }
        // Also guards the walker's id: if no enemy-9 had come, all three enemies would be counted
        // here and the test would stop before looking up id 0.
        ASSERT_EQ(soldiers.size(), 2u);
        engine::SkeletonAnimation& lampBearer = *scene->views().enemySkeleton(walker);
        const auto& slots = lampBearer.data().slots();
        // The lamp's position in the skeleton's data is used below as an index into the live
        // slots, so the two lists must share one order. The ASSERT keeps a missing lamp from
        // becoming an index past the end.
        const auto lamp = std::find_if(slots.begin(), slots.end(),
                                       [](const engine::SlotData& s) { return s.name == "lamp"; });
        ASSERT_NE(lamp, slots.end());
        std::set<int> lampColours;
        for (int frame = 0; frame < 60; ++frame) {
            harness.stepFrames(1);
            const engine::Color4B c = lampBearer.skeleton().slots()[lamp - slots.begin()].color;
            // Packs red, green and blue into one number so that a set can count distinct colours:
            // (1, 2, 3) becomes 65536 + 512 + 3 = 66051. Alpha is left out, so a change in opacity
            // alone is not a blink.
            lampColours.insert(c.r * 65536 + c.g * 256 + c.b);
        }
        EXPECT_EQ(lampColours.size() > 1, !reduced) << "the lamp blinks unless flashing is reduced";

        scene->views().updateHpEnemy(soldiers[0], 60);
        // Read straight after the hit, before another frame is stepped, because the tint lasts
        // only a moment.
        EXPECT_EQ(scene->views().enemySkeleton(soldiers[0])->color() == white, reduced) << "hit tint";
        // The node is fetched before the kill, so the check of its scale four frames later needs
        // no lookup by the id of a destroyed enemy.
        engine::Node& killed = *scene->enemyNodes.at(soldiers[1]);
        scene->shots().destroyEnemy(soldiers[1], "death");
        EXPECT_EQ(scene->views().enemySkeleton(soldiers[1])->color() == white, reduced) << "kill tint";
        harness.stepFrames(4);
        EXPECT_GT(killed.scaleX(), 1) << "the kill still pops, reduced " << reduced;
    }
}

// English is paired with the usual palette and Russian with the safe one, so two pictures show
// both languages and both palettes.
TEST_F(BattleAccessibilityTest, TheHudAtOneHundredAndFiftyPercentInBothLanguages) {
    RenderedStage stage;
    for (const std::string language : {"en", "ru"}) {
        Localization::getInstance()->setLocale(language);
        Settings::setColourSafePalette(language == "ru");
        start(description({1, 2, 3}, {{1, 2}}));
        // Measured before the setting is applied, as the base for the comparison: a label 40 high
        // must become 60, give or take 1.
        const float gold = findControl(scene->layoutRoot, "labelGold")->contentSize().height;
        // The setting is a percentage, so 150 stands for a scale of 1.5. The scene is already
        // built, so applyTextScale has to bring its labels up to date.
        harness.settings().setInt(Settings::textScaleKey, 150);
        applyTextScale(scene);
        EXPECT_NEAR(findControl(scene->layoutRoot, "labelGold")->contentSize().height, gold * 1.5f, 1);
        waitForEnemies(1);
        const long boss = scene->enemyNodes.begin()->first;
        scene->level().enemies.at(boss)->boss = true;
        scene->views().updateHpEnemy(boss, 80); // its name and health in the HUD
        const auto& name = *findControl<engine::TextLabel>(scene->layoutRoot, "bossName");
        // Larger, but kept between the boss's bar and the level's progress above it.
        EXPECT_GT(name.shownFontSize(), name.fontSize() * 1.2f);
        EXPECT_LE(name.contentSize().height, name.box().height);
        harness.stepSeconds(2);
        EXPECT_TRUE(stage.shoot("battle-hud-150-" + language));
        // Puts the shared scale back before the battle in the next language is built.
        engine::TextLabel::setTextScale(1);
    }
}

// The hero card the battle opens (a lesson, a touch on a hero), for every hero, text size and language.
TEST_F(BattleAccessibilityTest, TheHeroCardsParagraphsStartAtOneEdgeAndKeepInsideTheirWellsAtEveryTextSize) {
    RenderedStage stage;
    GameCore::getInstance()->setLayoutValues(RenderedStage::width); // popups in the middle, as in the game
    // One battle serves every card; each is opened and closed over it in turn.
    start(description({1, 2, 3, 4}));
    for (const float scale : {1.0f, 1.5f}) {
        // Set before the card opens, so that its labels are laid out at this size.
        engine::TextLabel::setTextScale(scale);
        for (const std::string language : {"en", "ru"}) {
            Localization::getInstance()->setLocale(language);
            for (const std::string hero : {"character-1", "character-2", "character-3", "character-4"}) {
                scene->showPopupInfoCharacter(hero);
                // Gives the card time to finish opening before its boxes are measured.
                harness.stepSeconds(0.5f);
                const std::string shown = hero + " in " + language + " at " + std::to_string(scale);
                const engine::Rect heroText = harness.find("labelInfoCharacter").worldBoundingBox();
                const engine::Rect attack = harness.find("labelInfoSa1").worldBoundingBox();
                const engine::Rect detail = harness.find("labelInfoSa2").worldBoundingBox();
                const engine::Rect heroWell = harness.find("heroWell").worldBoundingBox();
                const engine::Rect attackWell = harness.find("saWell").worldBoundingBox();
                // One column: a short paragraph is not pushed right by centring.
                EXPECT_NEAR(attack.minX(), detail.minX(), 1) << shown;
                // With y growing upwards, these four lines check the order from the top down: the
                // well's top edge, the attack's paragraph, the detail below it without overlap,
                // and then at least 10 units of space above the well's lower edge.
                EXPECT_LE(attack.maxY(), attackWell.maxY()) << shown;
                EXPECT_GE(attack.minY(), detail.maxY()) << shown;
                EXPECT_GE(detail.minY(), attackWell.minY() + 10) << shown;
                EXPECT_GE(heroText.minY(), heroWell.minY() + 10) << shown;
                EXPECT_GE(heroText.minX(), heroWell.minX()) << shown;
                EXPECT_LE(heroText.maxX(), heroWell.maxX()) << shown;
                EXPECT_LE(attack.maxX(), attackWell.maxX()) << shown;
                // One hero is enough for the pictures: two sizes in two languages give four files,
                // such as hero-card-ru-150.
                if (hero == "character-4") {
                    EXPECT_TRUE(
                        stage.shoot("hero-card-" + language + "-" + std::to_string(int(scale * 100))));
                }
                harness.tap("btnClose");
                // Lets the card close before the next one opens, since the labels are looked up by
                // names that the cards share.
                harness.stepSeconds(0.5f);
            }
        }
    }
}

// The boss's name stands over the sky of each stage, under the level's progress.
TEST_F(BattleAccessibilityTest, TheBossNameReadsOverTheSkyOfEveryStage) {
    RenderedStage stage;
    for (const int background : {1, 2, 3}) {
        levelInfoStuct level = description({1}, {{1}});
        // The background belongs to the level's description, so it is chosen before the battle
        // starts.
        level.background = background;
        start(level);
        waitForEnemies(1);
        const long boss = scene->enemyNodes.begin()->first;
        // The flag must be set before the health is updated, because that update is what brings a
        // boss's name into the HUD.
        scene->level().enemies.at(boss)->boss = true;
        scene->views().updateHpEnemy(boss, 80);
        auto& name = *findControl<engine::TextLabel>(scene->layoutRoot, "bossName");
        const engine::Rect box = name.worldBoundingBox();
        // The name is hidden for one drawing so that the samples hold only what lies behind it;
        // its own letters would otherwise be compared with themselves. It is shown again for the
        // saved picture.
        name.setVisible(false);
        stage.draw();
        name.setVisible(true);
        // 21 is the highest contrast there is, black against white, so the first sample can only
        // lower it or leave it.
        double least = 21;
        // Samples every second unit in both directions and keeps the worst value, so one bright
        // patch behind the name is enough to fail. A box of 100 by 30 gives 50 × 15 = 750 samples.
        for (float y = box.minY(); y < box.maxY(); y += 2) {
            for (float x = box.minX(); x < box.maxX(); x += 2) {
                const engine::Color4B behind = stage.pixel({x, y});
                least =
                    std::min(least, RenderedStage::contrast(name.color(), {behind.r, behind.g, behind.b}));
            }
        }
        // 4.5 is the contrast the web accessibility guidelines (WCAG, level AA) ask of normal
        // text.
        EXPECT_GE(least, 4.5) << "background " << background;
        EXPECT_TRUE(stage.shoot("boss-name-" + std::to_string(background)));
    }
}

} // namespace
