/*
 * Checks the mapping between the 1920 × 1080 design area and windows of other shapes, in both
 * directions. The larger of the two window-to-design ratios becomes the scale, so the window is
 * filled and the overhang is cropped equally at both ends.
 */
#include "engine/render/DesignViewport.h"

#include <gtest/gtest.h>

using engine::DesignViewport;
using engine::Size;
using engine::Vec2;

namespace {

struct Case {
    int width, height;
    float scale;
    Size visible;
    Vec2 origin;
};

TEST(DesignViewportTest, NoBorderCoversTheWindowAndCropsTheLongerAxisEvenly) {
    const Case cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}, {0, 0}},
        {1280, 720, 2.0f / 3.0f, {1920, 1080}, {0, 0}},
        {2400, 1080, 1.25f, {1920, 864}, {0, 108}},            // wide phone: top and bottom cropped
        {1024, 768, 768.0f / 1080.0f, {1440, 1080}, {240, 0}}, // 4:3 tablet: sides cropped
    };
    for (const Case& c : cases) {
        // For 2400 × 1080 the ratios are 1.25 and 1, so 1.25 is used; 1080 / 1.25 leaves 864 units
        // visible, and the other 216 are split into 108 at each end.
        const DesignViewport viewport(DesignViewport::kDesignSize, c.width, c.height);
        EXPECT_FLOAT_EQ(viewport.scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(viewport.visibleSize().width, c.visible.width, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(viewport.visibleSize().height, c.visible.height, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(viewport.visibleOrigin().x, c.origin.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(viewport.visibleOrigin().y, c.origin.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST(DesignViewportTest, VisibleCornersMapToWindowCornersWithYFlipped) {
    const DesignViewport viewport(DesignViewport::kDesignSize, 2400, 1080);
    const Vec2 bottomLeft = viewport.toPixels(viewport.visibleOrigin());
    EXPECT_NEAR(bottomLeft.x, 0, 0.01f);
    // Design y grows upwards and pixel y downwards, so the lowest visible point lands on the
    // window's bottom edge.
    EXPECT_NEAR(bottomLeft.y, 1080, 0.01f);
    const Vec2 back = viewport.toDesign({600, 270});
    const Vec2 again = viewport.toPixels(back);
    EXPECT_NEAR(again.x, 600, 0.01f);
    EXPECT_NEAR(again.y, 270, 0.01f);
    // Pixel row 270 is 810 above the bottom: 810 / 1.25 = 648, plus the cropped 108, gives 756.
    EXPECT_NEAR(back.y, 108 + 810 / 1.25f, 0.01f);
}

} // namespace
