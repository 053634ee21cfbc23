/*
 * Checks that the battle fits the window at several aspect ratios, both when it is started at that
 * size and when the window is resized while it runs. The scene tests set the frame size on the
 * shared stage, step a frame or two, and compare the world boxes of the controls with the visible
 * area through one common helper. A last test needs no scene: it feeds rectangles to the fitting
 * function and compares the resulting scale and anchor points.
 */
#include "game/battle/scene/BattleLayout.h"

#include "BattleSceneTest.h"
#include "engine/scene/Stage.h"
#include "game/battle/scene/SceneControls.h"

#include <string>
#include <vector>

namespace {

using BattleLayoutTest = BattleSceneTest;

struct ScreenShape {
    const char* name;
    float width;
    float height;
};

// 16:9, a 4:3 tablet, a 20:9 phone and a 21:9 phone, in window pixels.
const std::vector<ScreenShape> shapes = {
    {"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"20:9", 2400, 1080}, {"21:9", 2520, 1080}};

// The origin matters as much as the size, because the visible part of the stage need not begin at
// 0: a 4:3 window can start at x 240.
engine::Rect visibleArea() {
    const engine::Stage& stage = engine::Stage::shared();
    const engine::Size size = stage.visibleSize();
    return {stage.visibleOrigin().x, stage.visibleOrigin().y, size.width, size.height};
}

// Each edge may stick out by half a unit: with the outer edge at 0, an inner edge at -0.4 passes
// and one at -0.6 fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float slack = 0.5f; // rounding of the window's pixels
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at 100 and
// another starting at 100 give false.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Every control the player needs in battle, and the whole walking band, inside the visible area; no
// super-attack control over the field the enemies walk on.
void expectWholeHudVisible(GameScene& scene, const std::string& shape) {
    SCOPED_TRACE(shape);
    const engine::Rect visible = visibleArea();
    // Controls are gathered first and checked in the last loop, so a missing one is reported there
    // by name.
    std::vector<std::pair<std::string, engine::Node*>> controls = {
        {"btnPause", findControl(scene.layoutRoot, "btnPause")},
        {"btnSpeed", findControl(scene.layoutRoot, "btnSpeed")},
        {"progressLevel", findControl(scene.layoutRoot, "progressLevel")},
        {"progressIcon", findControl(scene.layoutRoot, "progressIcon")},
        {"enemiesField", scene.enemiesField}};
    for (const auto& [hero, slot] : scene.heroSlots) {
        for (const char* name : {"btnCharacter", "hpBar", "holderBar", "rechargeBar"}) {
            controls.emplace_back(hero + " " + name, findControl(slot, name));
        }
    }
    // The caller must have started a battle with four heroes whose super attacks are open. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(scene.heroSaNodes.size(), 4u);
    const engine::Rect field = scene.enemiesField->worldBoundingBox();
    for (const auto& [hero, group] : scene.heroSaNodes) {
        for (const char* name : {"btnSa", "progressSa", "labelCountSa"}) {
            engine::Node* control = findControl(group, name);
            controls.emplace_back(hero + " " + name, control);
            ASSERT_NE(control, nullptr);
            // A lane is a walking line across the whole field, at any height of it.
            EXPECT_FALSE(overlaps(control->worldBoundingBox(), field))
                << hero << " " << name << " lies over a lane";
        }
    }
    for (const auto& [name, control] : controls) {
        ASSERT_NE(control, nullptr) << name;
        const engine::Rect box = control->worldBoundingBox();
        EXPECT_TRUE(inside(box, visible))
            << name << " at (" << box.minX() << ", " << box.minY() << ") – (" << box.maxX() << ", "
            << box.maxY() << "), visible (" << visible.minX() << ", " << visible.minY() << ") – ("
            << visible.maxX() << ", " << visible.maxY() << ")";
    }
}

TEST_F(BattleLayoutTest, TheWholeHudAndEveryLaneAreVisibleAtEveryScreenShape) {
    for (const ScreenShape& shape : shapes) {
        // The order matters: the frame size decides the visible width, the layout values are
        // computed from that width, and the battle is then built with them.
        engine::Stage::shared().setFrameSize(shape.width, shape.height);
        GameCore::getInstance()->setLayoutValues(engine::Stage::shared().visibleSize().width);
        start(description({1, 2, 3, 4}, {{1, 2}}, 30));
        harness.stepFrames(2);
        expectWholeHudVisible(*scene, shape.name);
        // The super-attack lesson's arrow is all on screen too.
        manager->onArrowBySa("character-1");
        const engine::Rect arrow =
            findControl(scene->heroSaNodes.at("character-1"), "arrowPicture")->worldBoundingBox();
        EXPECT_TRUE(inside(arrow, visibleArea())) << shape.name << " arrow from y " << arrow.minY();
    }
}

TEST_F(BattleLayoutTest, AResizedWindowRefitsTheBattleAtTheNextFrame) {
    GameCore::getInstance()->setLayoutValues(engine::Stage::shared().visibleSize().width);
    start(description({1, 2, 3, 4}, {{1, 2}}, 30));
    harness.stepFrames(2);
    // Goes through narrower and wider shapes in turn, so each refit starts from another layout.
    // Only one frame is stepped and the layout values are not set again here, so the battle must
    // notice the change by itself. Ending at 16:9 is what makes the final scale 1.
    for (const ScreenShape& shape : {shapes[2], shapes[1], shapes[3], shapes[0]}) {
        engine::Stage::shared().setFrameSize(shape.width, shape.height);
        harness.stepFrames(1);
        expectWholeHudVisible(*scene, std::string("resized to ") + shape.name);
    }
    EXPECT_FLOAT_EQ(GameCore::getInstance()->layoutScale, 1.0f);
}

TEST(BattleLayoutFitTest, TheLayoutScaleHoldsUpTo16By9AndTheHeightLimitsWiderWindows) {
    struct Case {
        engine::Rect visible;
        float layoutScale;
        float expectedScale;
    };
    // The figures come from a 1920 by 1080 design. At 20:9 the height gives 864 / 1080 = 0.8,
    // which is below the layout scale of 1 and wins. At 4:3 the width gives 1440 / 1920 = 0.75.
    // With a layout scale of 0, the width gives 1920 / 1920 = 1.
    const std::vector<Case> cases = {
        {{0, 0, 1920, 1080}, 1.0f, 1.0f},     // 16:9
        {{240, 0, 1440, 1080}, 0.75f, 0.75f}, // 4:3: the layout scale as the menu computed it
        {{0, 108, 1920, 864}, 1.0f, 0.8f},    // 20:9
        {{0, 0, 1920, 1080}, 0.0f, 1.0f},     // no menu built: the visible width decides
    };
    for (const Case& c : cases) {
        const BattleLayout::Placement placement = BattleLayout::fit(c.visible, c.layoutScale);
        EXPECT_FLOAT_EQ(placement.scale, c.expectedScale);
        EXPECT_FLOAT_EQ(placement.panelTop.y, c.visible.maxY());
        // The field is centred on the visible area and not on its width alone: at 4:3 that is 240
        // + 720 = 960.
        EXPECT_FLOAT_EQ(placement.fieldCentre.x, c.visible.minX() + c.visible.size.width / 2);
    }
}

} // namespace
