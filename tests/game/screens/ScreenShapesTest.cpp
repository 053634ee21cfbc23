// The menu's popups and the shop on windows of other shapes than 16:9: a squarer tablet and a phone
// wider than 16:9. Every panel and control stays inside what the window shows, and a popup's shade
// covers all of it.
#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "game/data/Stash.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/DailyPopup.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/ShopScene.h"
#include "tests/game/screens/ScreenTest.h"

#include <ctime>
#include <string>

namespace {

struct Shape {
    const char* name;
    float width;
    float height;
};

const Shape shapes[] = {{"4:3", 1024, 768}, {"16:9", 1920, 1080}, {"20:9", 2400, 1080}};

std::string describe(const engine::Rect& rect) {
    return "(" + std::to_string(rect.minX()) + ", " + std::to_string(rect.minY()) + ") to (" +
           std::to_string(rect.maxX()) + ", " + std::to_string(rect.maxY()) + ")";
}

// Within half a point: a box drawn exactly to the window's edge is inside.
bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float slack = 0.5f;
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

class ScreenShapesTest : public ScreenTest {
protected:
    void useShape(const Shape& shape) {
        engine::Stage::shared().setFrameSize(shape.width, shape.height);
        const engine::Stage& stage = engine::Stage::shared();
        visible = {stage.visibleOrigin().x, stage.visibleOrigin().y, stage.visibleSize().width,
                   stage.visibleSize().height};
    }
    engine::Rect boxOf(engine::Node* root, const std::string& name) const {
        engine::Node* node = findNodeByName(root, name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->worldBoundingBox() : engine::Rect();
    }
    // The popup `popupName` is up: its panel and title ribbon shown whole, its shade over the window.
    void expectPopupFits(const std::string& popupName, const std::string& shade, const Shape& shape) {
        engine::Node* popup = findNodeByName(&harness.scene(), popupName);
        ASSERT_NE(popup, nullptr) << popupName << " on " << shape.name;
        for (const char* part : {"bg", "ribbon"}) {
            if (findNodeByName(popup, part)) {
                EXPECT_TRUE(holds(visible, boxOf(popup, part)))
                    << popupName << "'s " << part << " at " << describe(boxOf(popup, part)) << " on "
                    << shape.name << " showing " << describe(visible);
            }
        }
        EXPECT_TRUE(holds(boxOf(popup, shade), visible))
            << popupName << "'s shade " << describe(boxOf(popup, shade)) << " on " << shape.name
            << " showing " << describe(visible);
    }
    void closePopup(const std::string& button) {
        harness.tap(button);
        harness.stepSeconds(0.5f);
    }
    // Last seen yesterday: a gift is due on this menu.
    void lastSeenYesterday() {
        const std::tm yesterday = engine::WallClock::localTime(harness.clock().now() - 86400);
        harness.settings().setInt(DailyPopup::dayKey, yesterday.tm_mday);
        harness.settings().setInt(DailyPopup::monthKey, yesterday.tm_mon);
        harness.settings().setInt(DailyPopup::yearKey, yesterday.tm_year);
    }

    engine::Rect visible;
};

TEST_F(ScreenShapesTest, TheFirstMenusPopupsShowWholeAndShadeTheWholeWindow) {
    stash->energy = 5; // short of full: the gauge opens the energy popup
    for (const Shape& shape : shapes) {
        useShape(shape);
        core->firstRun = true; // each shape's menu is the first: the reminder question comes
        lastSeenYesterday();
        harness.start(std::make_unique<MainMenuScene>());
        harness.stepSeconds(0.5f);
        expectPopupFits("SimplePopup", "dim", shape); // the reminder question
        closePopup("btnClose");
        expectPopupFits("DailyPopup", "touchBoxOutPopup", shape);
        harness.tapAt({visible.minX() + 10, visible.minY() + 10}); // the window's corner, off the calendar
        harness.stepSeconds(0.5f);

        harness.tap("btnSetting");
        harness.stepSeconds(0.5f);
        expectPopupFits("SettingPopup", "dim", shape);
        closePopup("btnClose");

        harness.tap("btnEnergy");
        harness.stepSeconds(0.5f);
        expectPopupFits("EnergyPopup", "dim", shape);
        closePopup("btnClose");
    }
}

TEST_F(ScreenShapesTest, TheShopsWayBackBalancesAndListStayOnTheWindow) {
    for (const Shape& shape : shapes) {
        useShape(shape);
        core->setLayoutValues(visible.size.width); // as the menu leaves them
        ShopScene* shop = harness.start(std::make_unique<ShopScene>(false));
        harness.stepFrames(1);
        for (const char* control : {"btnBack", "btnGold", "btnMoney", "btnEnergy", "btnWeapons", "btnHelpers",
                                    "btn1", "btn4", "scrollView"}) {
            EXPECT_TRUE(holds(visible, boxOf(shop, control)))
                << control << " at " << describe(boxOf(shop, control)) << " on " << shape.name << " showing "
                << describe(visible);
        }
        // The list goes down to the window's bottom, less the layout's own margin.
        EXPECT_LE(boxOf(shop, "scrollView").minY() - visible.minY(), 30 * core->layoutScale + 1)
            << shape.name;
    }
}

} // namespace
