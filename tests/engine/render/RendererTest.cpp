#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/TestAssets.h"

#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr Color4B backgroundColour{20, 30, 40, 255};
constexpr Color4B red{255, 0, 0, 255};
constexpr Color4B blue{0, 0, 255, 255};
constexpr Color4B whiteColour{255, 255, 255, 255};

bool near(Color4B a, Color4B b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Draws at half the design size (the renderer takes its target's size), so every check also goes
// through the design-to-pixel mapping.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() : libraries_(true), target_(960, 540), renderer_(target_.renderer(), assets_.files()) {
        assets_.writeSplitPicture("Pictures/split.png", 64, 32, red, blue);
        assets_.writeSplitPicture("Pictures/white.png", 8, 8, whiteColour, whiteColour);
    }

    void render() {
        renderer_.clear(backgroundColour);
        renderer_.draw(list_);
    }

    // The colour at a design point.
    Color4B at(Vec2 design) const {
        const Vec2 pixel = renderer_.resolution().designToWindow(design);
        return target_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // How many pixels of the design rectangle are close to `color`.
    int countNear(const Rect& design, Color4B color, int tolerance) const {
        int count = 0;
        for (float y = design.minY(); y < design.maxY(); y += 2) {
            for (float x = design.minX(); x < design.maxX(); x += 2) {
                count += near(at({x, y}), color, tolerance) ? 1 : 0;
            }
        }
        return count;
    }

    MediaLibraries libraries_;
    TestAssets assets_;
    OffscreenTarget target_;
    Renderer renderer_;
    DrawList list_;
};

struct Probe {
    const char* what;
    Vec2 design;
    Color4B expected;
};

TEST_F(RendererTest, SpritesLandWhereTheirTransformsPutThem) {
    addQuad(list_, "", placeRect({100, 100, 200, 200}), {200, 0, 0, 255});
    addQuad(list_, "Pictures/split.png", placeRect({400, 100, 400, 200}), whiteColour);
    addQuad(list_, "Pictures/split.png", placeRect({900, 100, 400, 200}, true), whiteColour);
    addQuad(list_, "Pictures/split.png", placeRect({1400, 100, 400, 200}, false, 90), whiteColour);
    addQuad(list_, "Pictures/white.png", placeRect({100, 500, 200, 200}), {255, 255, 255, 128});
    addQuad(list_, "Pictures/split.png", placeRect({400, 700, 200, 100}), {255, 255, 255, 0});
    render();

    const std::vector<Probe> probes = {
        {"plain colour", {200, 200}, {200, 0, 0, 255}},
        {"sprite, left half", {500, 200}, red},
        {"sprite, right half", {700, 200}, blue},
        {"mirrored sprite, left half", {1000, 200}, blue},
        {"mirrored sprite, right half", {1200, 200}, red},
        {"turned a quarter anticlockwise, bottom", {1600, 50}, red},
        {"turned a quarter anticlockwise, top", {1600, 350}, blue},
        {"half-faded white over the background", {200, 600}, {138, 143, 148, 255}},
        {"fully faded sprite", {500, 750}, backgroundColour},
        {"nothing drawn", {1000, 900}, backgroundColour},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(near(at(probe.design), probe.expected))
            << probe.what << ": " << describe(at(probe.design)) << " instead of " << describe(probe.expected);
    }
}

TEST_F(RendererTest, LargePicturesKeepTheirMappingAcrossTheWholeQuad) {
    // At full size: the software rasteriser shears triangles this large.
    OffscreenTarget fullSize(1920, 1080);
    Renderer renderer(fullSize.renderer(), assets_.files());
    assets_.writeSplitPicture("Pictures/panel.png", 1280, 820, red, blue);
    addQuad(list_, "Pictures/panel.png", placeRect({320, 130, 1280, 820}), whiteColour);
    renderer.clear(backgroundColour);
    renderer.draw(list_);
    auto pixelAt = [&](Vec2 design) {
        const Vec2 pixel = renderer.resolution().designToWindow(design);
        return fullSize.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };

    const std::vector<Probe> probes = {
        {"left half, bottom", {340, 150}, red}, {"left half, top", {340, 930}, red},
        {"left half, centre", {900, 540}, red}, {"right half, bottom", {1580, 150}, blue},
        {"right half, top", {1580, 930}, blue}, {"right half, centre", {1020, 540}, blue},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(near(pixelAt(probe.design), probe.expected))
            << probe.what << ": " << describe(pixelAt(probe.design)) << " instead of "
            << describe(probe.expected);
    }
}

TEST_F(RendererTest, AdditiveBatchesAddTheirColour) {
    addQuad(list_, "", placeRect({400, 500, 200, 200}), {200, 0, 0, 255});
    addQuad(list_, "Pictures/white.png", placeRect({500, 500, 200, 200}), {0, 200, 0, 255},
            BlendMode::Additive);
    render();

    EXPECT_TRUE(near(at({550, 600}), {200, 200, 0, 255})) << describe(at({550, 600}));
    EXPECT_TRUE(near(at({650, 600}), {20, 230, 40, 255})) << describe(at({650, 600}));
}

TEST_F(RendererTest, NestedClipsKeepDrawingInsideTheirIntersection) {
    list_.pushClip({900, 500, 200, 200});
    addQuad(list_, "", placeRect({800, 400, 400, 400}), {255, 255, 0, 255});
    list_.pushClip({1000, 500, 300, 300});
    addQuad(list_, "", placeRect({800, 400, 600, 600}), {255, 0, 255, 255});
    list_.popClip();
    list_.popClip();
    list_.pushClip({0, 0, 10, 10});
    list_.pushClip({500, 500, 10, 10}); // disjoint: nothing may show
    addQuad(list_, "", placeRect({0, 0, 1920, 1080}), whiteColour);
    list_.popClip();
    list_.popClip();
    addQuad(list_, "", placeRect({1500, 500, 100, 100}), {0, 255, 255, 255});
    render();

    EXPECT_TRUE(near(at({950, 600}), {255, 255, 0, 255})) << "outer clip only";
    EXPECT_TRUE(near(at({1050, 600}), {255, 0, 255, 255})) << "inside both clips";
    EXPECT_TRUE(near(at({850, 600}), backgroundColour)) << "outside the outer clip";
    EXPECT_TRUE(near(at({1200, 600}), backgroundColour)) << "inside the inner clip only";
    EXPECT_TRUE(near(at({5, 1000}), backgroundColour)) << "disjoint clips";
    EXPECT_TRUE(near(at({1550, 550}), {0, 255, 255, 255})) << "after the clips are popped";
}

TEST_F(RendererTest, EnglishAndRussianTextIsDrawnInItsColourInsideItsBox) {
    const Color4B gold{255, 220, 0, 255};
    struct Line {
        std::string text;
        Vec2 origin;
    };
    for (const Line& line : {Line{"Hello, Ostrevan", {100, 800}}, Line{"Привет, Острева́н", {100, 600}}}) {
        const Size size = renderer_.texts().measure(line.text, TestAssets::fontPath, 64);
        ASSERT_GT(size.width, 300) << line.text;
        ASSERT_GT(size.height, 50) << line.text;
        list_.addText(
            {line.text, TestAssets::fontPath, 64, gold, {1, 0, 0, 1, line.origin.x, line.origin.y}});
        render();
        const Rect box{line.origin.x, line.origin.y, size.width, size.height};
        EXPECT_GT(countNear(box, gold, 10), 200) << line.text;
        EXPECT_EQ(countNear({box.maxX() + 10, box.minY(), 200, size.height}, gold, 60), 0) << line.text;
        list_.clear();
    }
}

TEST_F(RendererTest, MissingPictureDrawsNothingAndIsLoggedOnce) {
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::setSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) {
            warnings.push_back(message);
        }
    });
    addQuad(list_, "Pictures/nowhere.png", placeRect({100, 100, 400, 400}), whiteColour);
    render();
    render();
    Log::setSink(previous);

    EXPECT_TRUE(near(at({300, 300}), backgroundColour));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Pictures/nowhere.png"), std::string::npos);
}

// The sample render people look at: sprites, both languages, a mirrored, turned and faded sprite.
TEST_F(RendererTest, SampleFrameRoundTripsThroughPng) {
    addQuad(list_, "", placeRect({0, 0, 1920, 300}), {40, 120, 60, 255});
    addQuad(list_, "Pictures/split.png", placeRect({200, 350, 400, 200}), whiteColour);
    addQuad(list_, "Pictures/split.png", placeRect({700, 350, 400, 200}, true, 30), {255, 255, 255, 160});
    addQuad(list_, "Pictures/white.png", placeRect({1300, 350, 300, 300}, false, 45), {255, 160, 0, 255});
    addQuad(list_, "Pictures/white.png", placeRect({1400, 450, 300, 300}), {0, 120, 255, 255},
            BlendMode::Additive);
    list_.addText({"Wave 3 of 12", TestAssets::fontPath, 72, whiteColour, {1, 0, 0, 1, 200, 850}});
    list_.addText({"Волна 3 из 12", TestAssets::fontPath, 72, {255, 220, 0, 255}, {1, 0, 0, 1, 200, 720}});
    render();

    const auto file = std::filesystem::path(OSTREVAN_RENDER_OUTPUT) / "render-sample.png";
    ASSERT_TRUE(saveScreenshot(target_.renderer(), file));
    SurfacePtr reloaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->w, 960);
    EXPECT_EQ(reloaded->h, 540);
    const Color4B green = surfacePixel(*reloaded, 10, 500);
    EXPECT_TRUE(near(green, {40, 120, 60, 255})) << describe(green);
}

} // namespace
