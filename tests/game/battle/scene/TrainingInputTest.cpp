/*
 * Checks which touches get through while a training hint is shown. Each case raises one hint flag
 * on a paused battle, then taps the field and another hero's button, and compares both outcomes
 * with its row.
 */
#include "BattleSceneTest.h"

namespace {

// What a training hint lets through while it is shown.
struct HintCase {
    const char* name;
    bool GameScene::*flag;
    bool fieldAims;
    bool heroButton;
};

class TrainingInputTest : public BattleSceneTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TrainingInputTest, AHintBlocksTheInputItsTableSays) {
    start(description({1, 2}, {{1}}));
    manager->pauseGame();
    scene->*(GetParam().flag) = true;
    Level& level = scene->level();
    // Selecting character-1 first gives the field tap a hero to aim, and makes a later selection
    // of character-2 a visible change.
    level.setSelectCharacter("character-1");

    const engine::Vec2 field(1500, 300);
    harness.tapAt(field);
    EXPECT_EQ(level.characters.at("character-1")->touchPoint == field, GetParam().fieldAims);

    const engine::Rect button =
        scene->heroSlots.at("character-2")->findDescendantByName("btnCharacter")->worldBoundingBox();
    // Taps the middle of the button's width, 5 units below its top edge.
    harness.tapAt({button.minX() + button.size.width * 0.5f, button.maxY() - 5});
    EXPECT_EQ(level.getSelectCharacterName() == "character-2", GetParam().heroButton);
}

// The enemy hint leaves aiming open and the hero hint leaves the hero buttons open; the other
// three block both.
INSTANTIATE_TEST_SUITE_P(Hints, TrainingInputTest,
                         ::testing::Values(HintCase{"superAttack", &GameScene::saArrowShown, false, false},
                                           HintCase{"bonus", &GameScene::trainingBonusShown, false, false},
                                           HintCase{"enemy", &GameScene::enemyArrowShown, true, false},
                                           HintCase{"hero", &GameScene::characterArrowShown, false, true},
                                           HintCase{"mine", &GameScene::mineArrowShown, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
