/*
 * Checks what the battle scene shows and how it is tied to the level manager. The tests start a
 * battle through the shared fixture, then either let it run or call the manager's callbacks
 * directly, as the model would, and look at the scene's nodes. They cover the geometry that is
 * drawn, the training text and arrows, and the callbacks once a level is closed or a newer scene
 * has taken over. The manager outlives the scenes, so whose handlers it holds matters.
 */
#include "BattleSceneTest.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextLabel.h"
#include "game/data/Stash.h"

#include <cmath>

namespace {

using GameSceneTest = BattleSceneTest;

// Looks at the draw list once a second for 8 s, with four heroes and two waves. A NaN fails too,
// because every comparison with it is false.
TEST_F(GameSceneTest, ABattleDrawsFiniteGeometryFrameAfterFrame) {
    start(description({1, 2, 3, 4}, {{1, 2, 3}, {4, 5}}));
    for (int second = 0; second < 8; ++second) {
        harness.stepSeconds(1);
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        for (const engine::DrawBatch& batch : list.batches()) {
            for (const engine::DrawVertex& vertex : batch.vertices) {
                ASSERT_TRUE(std::abs(vertex.position.x) < 1e5f && std::abs(vertex.position.y) < 1e5f &&
                            vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1)
                    << "second " << second << " texture '" << batch.texture << "'";
            }
            for (const int index : batch.indices) {
                // A negative index turns into a huge number in the cast, so this one comparison
                // checks both ends of the range.
                ASSERT_LT(static_cast<std::size_t>(index), batch.vertices.size());
            }
        }
    }
    EXPECT_EQ(scene->heroSlots.size(), 4u);
    EXPECT_FALSE(scene->enemyNodes.empty());
}

} // namespace

namespace {

TEST_F(GameSceneTest, TheFirstLevelShowsItsTrainingTextAndOthersDoNot) {
    start(description({1}, {{1}}, 1));
    engine::Node& placeholder = harness.find("trainingTextPlaceholder");
    ASSERT_EQ(placeholder.childCount(), 1u);
    // Casting to a reference throws if the child is no label, so a wrong node fails here.
    EXPECT_EQ(dynamic_cast<engine::TextLabel&>(*placeholder.children().front()).text(),
              "Touch a hero to shoot");
    harness.stepSeconds(14.1f); // ten bobs of 1.4 s, then it goes
    EXPECT_EQ(placeholder.childCount(), 0u);
}

TEST_F(GameSceneTest, TheTrainingTextSpeaksTheChosenLanguage) {
    // Set before the battle starts, because the label gets its text when the scene is built.
    Localization::getInstance()->setLocale("ru");
    start(description({1}, {{1}}, 1));
    engine::Node& placeholder = harness.find("trainingTextPlaceholder");
    ASSERT_EQ(placeholder.childCount(), 1u);
    // Copied out before the locale goes back to "en"; Localization is shared, and the tests that
    // follow expect English.
    const std::string shown = dynamic_cast<engine::TextLabel&>(*placeholder.children().front()).text();
    Localization::getInstance()->setLocale("en");
    EXPECT_EQ(shown, "Коснитесь героя, чтобы стрелять");
}

TEST_F(GameSceneTest, TrainingArrowsPointAtTheirTargetsAndGoWhenCleared) {
    // Given before the battle starts, so that the hero's super attack button is there for the
    // arrow and the tap.
    GameCore::getInstance()->stash->setSuperattackItem("character-1", 2);
    start(description({1, 2}, {{1}}));
    manager->pauseGame();
    engine::Node* slot = scene->heroSlots.at("character-2");
    manager->onArrowByCharacter();
    // Called twice on purpose: a repeated request must not put a second arrow on the slot, which
    // the count below checks.
    manager->onArrowByCharacter();
    ASSERT_NE(slot->childByName("arrow"), nullptr);
    EXPECT_EQ(std::count_if(slot->children().begin(), slot->children().end(),
                            [](const auto& child) { return child->name() == "arrow"; }),
              1);
    EXPECT_TRUE(scene->characterArrowShown);
    manager->onClearArrowByCharacter();
    EXPECT_EQ(slot->childByName("arrow"), nullptr);

    manager->onArrowBySa("character-1");
    // The arrow hangs on the super attack button's node, so its position is relative to that
    // button and a positive y is above it.
    engine::Node* arrow = scene->heroSaNodes.at("character-1")->childByName("arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->scaleY(), 1) << "pointing down at the button";
    EXPECT_GT(arrow->position().y, 0) << "from above it";
    EXPECT_TRUE(scene->saArrowShown);
    harness.tapAt(harness.centreOf("btnSa"));
    EXPECT_FALSE(scene->saArrowShown);
    // The game was paused at the start of the test; the tap on the button both takes the arrow
    // away and lets the battle go on.
    EXPECT_FALSE(GameCore::getInstance()->gamePaused);
}

// Once the level is closed the manager's callbacks may still be called, but they must build
// nothing: both maps stay empty, and the frames after that must run through.
TEST_F(GameSceneTest, AClosedLevelNoLongerAnswersTheModel) {
    start(description({1}, {{1}}));
    scene->closeLevel();
    manager->onRespawnEnemy(424242, "enemy-1", "walk");
    manager->onInitCharacter("character-1", "idle");
    EXPECT_TRUE(scene->enemyNodes.empty());
    EXPECT_TRUE(scene->heroSlots.empty());
    harness.stepFrames(2);
}

} // namespace

namespace {

TEST_F(GameSceneTest, ASceneThatGoesAfterTheNextOneStartedLeavesTheNextOnesHandlers) {
    start(description({1}, {{1}}));
    GameScene* first = scene;
    start(description({1}, {{1}}));
    // Compared while both scenes exist; after the next frame `first` points to a freed scene and
    // must not be used.
    ASSERT_NE(scene, first);
    harness.stepFrames(1); // the first scene is freed
    const std::size_t views = scene->enemyNodes.size();
    // The new scene set its handlers before the old one was destroyed. If the old one cleared them
    // as it went, this call would add no view and the count would not grow by one.
    manager->onRespawnEnemy(424242, "enemy-1", "walk");
    EXPECT_EQ(scene->enemyNodes.size(), views + 1);
}

} // namespace
