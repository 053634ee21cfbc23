// The settings popup over the real main menu drawn by the game's renderer, at each text size in both
// languages: every caption grows on screen and still keeps inside its box. The frames are written as
// pictures to look at (see RenderedStage).
#include "RenderedStage.h"
#include "ScreenTest.h"
#include "engine/ui/TextLabel.h"
#include "game/app/ScreenNavigator.h"
#include "game/core/Localization.h"
#include "game/popup/findNodeByName.h"

namespace {

class SettingPopupTextScaleTest : public ScreenTest {
protected:
    SettingPopupTextScaleTest() { core->isFirstRun(); } // the reminder question belongs to an earlier menu
    ~SettingPopupTextScaleTest() override {
        engine::TextLabel::setTextScale(1);
        harness.stepFrames(1);
    }

    void openSettings(const std::string& language) {
        Localization::getInstance()->setLocale(language);
        navigator.start(Navigation::Screen::Menu, false);
        harness.stepFrames(1);
        if (findNodeByName(&harness.scene(), "DailyPopup")) {
            harness.tapAt({60, 60}); // outside the calendar
            harness.stepFrames(1);
        }
        harness.tap("btnSetting");
        harness.stepSeconds(0.5f);
    }
    // What the label draws on screen, found by drawing the frame with and without it.
    engine::Rect inkOf(const std::string& name) {
        auto& label = harness.findAs<engine::TextLabel>(name);
        const engine::Rect box = label.worldBoundingBox();
        const engine::Rect around(box.minX() - 60, box.minY() - 60, box.size.width + 120,
                                  box.size.height + 120);
        return stage.inkOf(around, [&label](bool shown) { label.setVisible(shown); });
    }

    RenderedStage stage;
    ScreenNavigator navigator{[] {}};
};

TEST_F(SettingPopupTextScaleTest, AtOneHundredAndFiftyPercentEveryCaptionIsLargerOnScreenAndStaysInItsBox) {
    // The title, a short caption, a wrapping one and the longest of the accessibility column.
    const char* captions[] = {"labelTitle", "labelSound", "labelHitFlash", "labelReducedFlashing"};
    for (const std::string language : {"en", "ru"}) {
        openSettings(language);
        std::map<std::string, float> inkHeight;
        for (const char* name : captions) {
            inkHeight[name] = inkOf(name).size.height;
            EXPECT_GT(inkHeight[name], 10) << name << " in " << language;
        }
        EXPECT_TRUE(stage.shoot("settings-100-" + language));
        harness.tap("btnTextScale");
        harness.tap("btnTextScale");
        ASSERT_EQ(harness.text("btnTextScale"), "150 %");
        for (const char* name : captions) {
            const auto& label = harness.findAs<engine::TextLabel>(name);
            const engine::Rect ink = inkOf(name);
            EXPECT_GE(ink.size.height, inkHeight[name] * 1.3f) << name << " in " << language;
            EXPECT_LE(label.contentSize().width, label.box().width) << name << " in " << language;
            EXPECT_LE(label.contentSize().height, label.box().height) << name << " in " << language;
            // Glyphs may reach a pixel or two past the measured line.
            const engine::Rect drawn = label.worldBoundingBox();
            EXPECT_GE(ink.minX(), drawn.minX() - 3) << name << " in " << language;
            EXPECT_LE(ink.maxX(), drawn.maxX() + 3) << name << " in " << language;
            EXPECT_GE(ink.minY(), drawn.minY() - 3) << name << " in " << language;
            EXPECT_LE(ink.maxY(), drawn.maxY() + 3) << name << " in " << language;
        }
        EXPECT_TRUE(stage.shoot("settings-150-" + language));
        harness.tap("btnClose");
        harness.stepSeconds(0.5f);
        EXPECT_TRUE(stage.shoot("menu-150-" + language));
        harness.settings().setInt("access_text_scale", 100);
        engine::TextLabel::setTextScale(1);
    }
}

} // namespace
