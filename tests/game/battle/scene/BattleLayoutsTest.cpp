/*
 * Reads the battle's layout files without starting a battle and checks that the named controls are
 * in them, so a renamed or lost control fails here with its file and name.
 */
#include "engine/base/AssetFiles.h"
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An empty list of controls still checks that the file reads and has a root.
struct LayoutCase {
    std::string file;
    std::vector<std::string> controls;
};

// Every control the battle scene looks up by name, per file.
const std::vector<LayoutCase> layouts = {
    {"Scenes/GameScene.csb",
     {"mainContainer",
      "topPanel",
      "blockageField",
      "blockage_place_0",
      "progressLevel",
      "progressIcon",
      "bgPlaceholder",
      "boundNode1",
      "boundNode2",
      "enemiesField",
      "btnPause",
      "shootersNode",
      "trainingTextPlaceholder",
      "shooter1",
      "shooter4",
      "sa1",
      "sa4",
      "placeholder",
      "btnCharacter",
      "box",
      "hpBar",
      "holderBar",
      "rechargeBar",
      "btnSa",
      "progressSa",
      "labelCountSa",
      "light",
      "btnSpeed"}},
    {"Nodes/EnemyNodes/EnemyNode.csb", {"box", "progressHp"}},
    {"Nodes/BlockageNodes/Blockage1Node.csb", {"box", "btnActivate"}},
    {"Nodes/BlockageNodes/Blockage2Node.csb", {"box"}},
    {"Nodes/BlockageNodes/Blockage3Node.csb", {"box"}},
    {"Nodes/SuperAttackNodes/DropSa1Node.csb", {"btnBonus"}},
    {"Nodes/SuperAttackNodes/DropSa2Node.csb", {"btnBonus"}},
    {"Nodes/SuperAttackNodes/DropSa3Node.csb", {"btnBonus"}},
    {"Nodes/SuperAttackNodes/DropSa4Node.csb", {"btnBonus"}},
    {"Nodes/TrainingArrowNode.csb", {}},
};

TEST(BattleLayoutsTest, EveryBattleLayoutReadsStrictlyWithTheControlsTheSceneLooksUp) {
    // The root must be set before the first read, as the layout names are relative paths.
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    // Strict reading is a shared switch, so it is turned off again after the loop.
    engine::LayoutReader::setStrict(true);
    for (const LayoutCase& layout : layouts) {
        const engine::Layout read = engine::LayoutReader::read(layout.file);
        ASSERT_NE(read.root, nullptr) << layout.file;
        for (const std::string& control : layout.controls) {
            // The search goes through all levels of the tree, and one match is enough: a name
            // repeated in each hero's slot passes once it is found anywhere.
            EXPECT_NE(read.root->findDescendantByName(control), nullptr) << layout.file << ": " << control;
        }
    }
    engine::LayoutReader::setStrict(false);
}

TEST(BattleLayoutsTest, GameSceneHasSixBlockagePlacesInIndexOrder) {
    const engine::Layout read = engine::LayoutReader::read("Scenes/GameScene.csb");
    const engine::Node* field = read.root->findDescendantByName("blockageField");
    ASSERT_NE(field, nullptr);
    // Exactly six children together with six different names found, 0 to 5, leave no gap in the
    // numbering and no extra child.
    ASSERT_EQ(field->childCount(), 6u);
    for (std::size_t i = 0; i < field->childCount(); ++i) {
        EXPECT_NE(field->childByName("blockage_place_" + std::to_string(i)), nullptr);
    }
}

} // namespace
