/*
 * Checks how TextLabel picks its font size and line breaks from the text scale, its box and its
 * wrapping mode. The scale is a static value: a label takes it up when it is built, and labels
 * that already exist keep their size until refitTexts walks their tree. The fixture installs the
 * estimated metrics, so expected sizes can be worked out by hand, and sets the scale back to 1
 * afterwards.
 */
#include "engine/ui/TextLabel.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TextMetrics.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace engine;

namespace {

// On the estimated metrics: a code point is 0.55 of the size wide, a line 1.25 of it tall.
class TextLabelTest : public ::testing::Test {
protected:
    TextLabelTest() { TextMetrics::install(nullptr); }
    ~TextLabelTest() override { TextLabel::setTextScale(1); }
};

TEST_F(TextLabelTest, TheTextScaleGrowsTheTextUntilItsBoxStopsItAndWrappingComesBeforeShrinking) {
    struct Case {
        const char* what;
        float scale;
        // A side of 0 means no limit in that direction.
        Size box;
        TextLabel::Wrapping wrapping;
        std::string text;
        float shownSize;
        std::string shownText;
    };
    constexpr auto never = TextLabel::Wrapping::Never;
    constexpr auto always = TextLabel::Wrapping::Always;
    constexpr auto whenScaled = TextLabel::Wrapping::WhenScaled;
    // At size 30 "abcd" is 4 x 0.55 x 30 = 66 wide, so a box of 50 brings it to 50 / 2.2 = 22.7.
    // Limits between tenths come out at the tenth below: 50 / 4.4 = 11.36 gives 11.3. "aa bb" at
    // 30 is 82.5 wide, but "aa" alone is 33, so wrapping keeps the full size; its two lines are
    // then 75 tall, and a height of 50 shrinks them to 50 / 2.5 = 20.
    const Case cases[] = {
        {"its own size", 1, {}, never, "abcd", 20, "abcd"},
        {"half as large again, no box", 1.5f, {}, never, "abcd", 30, "abcd"},
        {"room enough", 1.5f, {70, 40}, never, "abcd", 30, "abcd"},
        {"too wide: shrunk", 1.5f, {50, 0}, never, "abcd", 22.7f, "abcd"},
        {"too tall: shrunk", 1.5f, {0, 30}, never, "abcd", 24, "abcd"},
        {"wrapped at the space, full size", 1.5f, {50, 0}, always, "aa bb", 30, "aa\nbb"},
        {"its own lines kept", 1.5f, {50, 0}, always, "aa\nbb", 30, "aa\nbb"},
        {"one long word: shrunk", 1.5f, {50, 0}, always, "abcdefgh", 11.3f, "abcdefgh"},
        {"wrapped and then too tall: shrunk", 1.5f, {50, 50}, always, "aa bb", 20, "aa\nbb"},
        {"at its own size one line, shrunk", 1, {50, 0}, whenScaled, "aa bb", 18.1f, "aa bb"},
        {"scaled up: wrapped", 1.25f, {50, 0}, whenScaled, "aa bb", 25, "aa\nbb"},
    };
    for (const Case& c : cases) {
        // Set before the label is built, so no refit is needed.
        TextLabel::setTextScale(c.scale);
        TextLabel label(c.text, 20);
        label.setWrapping(c.wrapping);
        label.setBox(c.box);
        EXPECT_NEAR(label.shownFontSize(), c.shownSize, 0.05f) << c.what;
        EXPECT_EQ(label.shownText(), c.shownText) << c.what;
        // Wrapping and shrinking change only what is shown; the text that was set stays as it was.
        EXPECT_EQ(label.text(), c.text) << c.what;
        if (c.box.width > 0) {
            EXPECT_LE(label.contentSize().width, c.box.width) << c.what;
        }
        if (c.box.height > 0) {
            EXPECT_LE(label.contentSize().height, c.box.height) << c.what;
        }
    }
}

TEST_F(TextLabelTest, RefittingAfterANewScaleGrowsEveryLabelAndKeepsButtonTitlesInsideTheirButtons) {
    Scene scene;
    auto* label = scene.addChild(std::make_unique<TextLabel>("Sound", 20));
    auto* button = scene.addChild(std::make_unique<Button>());
    button->setContentSize({100, 50});
    button->setTitleFontSize(20);
    button->setTitleText("Restart");
    const Size before = label->contentSize();
    ASSERT_FLOAT_EQ(button->titleLabel().shownFontSize(), 20); // 77 wide: fits its 90

    TextLabel::setTextScale(1.5f);
    EXPECT_EQ(label->contentSize().height, before.height) << "nothing changes before the refit";
    TextLabel::refitTexts(scene);
    EXPECT_FLOAT_EQ(label->contentSize().height, before.height * 1.5f);
    // At 30 the title would be 7 x 0.55 x 30 = 115.5 wide, so it has to settle near 90 / 3.85 =
    // 23.4, larger than before but below the full scale.
    EXPECT_LT(button->titleLabel().shownFontSize(), 30);
    EXPECT_LE(button->titleLabel().contentSize().width, 90);

    TextLabel::setTextScale(1);
    TextLabel::refitTexts(scene);
    // Exact equality shows that a refit starts from the label's own size of 20 and not from the
    // size last shown, so repeated changes of scale do not add up.
    EXPECT_EQ(label->contentSize(), before);
}

} // namespace
