/*
 * Draws DrawLists into offscreen targets and checks the pixels read back. A test fills list_,
 * calls render, which clears the target and draws the list, and then asks for colours at design
 * points, where the area is 1920 × 1080 and y runs upwards. The last tests draw the same content
 * in two ways, with and without the software shortcuts or in design units and in pixels, and count
 * the pixels in which the two targets differ.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/TestAssets.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr Color4B backgroundColour{20, 30, 40, 255};
constexpr Color4B red{255, 0, 0, 255};
constexpr Color4B blue{0, 0, 255, 255};
constexpr Color4B whiteColour{255, 255, 255, 255};

// Compares the colour only: alpha plays no part, so a wrong alpha in an expected value would go
// unnoticed here.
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
        // Red on the left and blue on the right, so a mirrored or turned picture shows by its
        // colours changing places.
        assets_.writeSplitPicture("Pictures/split.png", 64, 32, red, blue);
        assets_.writeSplitPicture("Pictures/white.png", 8, 8, whiteColour, whiteColour);
    }

    // Each call gives a whole new frame, but list_ is kept: a test that wants to draw something
    // else afterwards must clear it first.
    void render() {
        renderer_.clear(backgroundColour);
        renderer_.draw(list_);
    }

    // The colour at a design point.
    Color4B at(Vec2 design) const {
        // At half size, design point (200, 200) becomes pixel (100, 440), since rows are counted
        // from the top: 540 − 100.
        const Vec2 pixel = renderer_.resolution().designToWindow(design);
        return target_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // How many pixels of the design rectangle are close to `color`.
    int countNear(const Rect& design, Color4B color, int tolerance) const {
        int count = 0;
        // Two design units are one pixel on this target, so the steps of 2 count each pixel once.
        // The far edges are left out.
        for (float y = design.minY(); y < design.maxY(); y += 2) {
            for (float x = design.minX(); x < design.maxX(); x += 2) {
                count += near(at({x, y}), color, tolerance) ? 1 : 0;
            }
        }
        return count;
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse, and renderer_ takes target_'s renderer and assets_' files when it is built.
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
    // The turn goes round the quad's centre (1600, 200), so the 400 × 200 quad now spans x 1500 to
    // 1700 and y 0 to 400, with its left half at the bottom.
    addQuad(list_, "Pictures/split.png", placeRect({1400, 100, 400, 200}, false, 90), whiteColour);
    // Alpha 128 is about half: red goes from 20 to 20 + 235 × 128 / 255 = 138, and green and blue
    // to 143 and 148 in the same way.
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
    // The fixture's renderer draws to the half-size target, so this one needs its own.
    Renderer renderer(fullSize.renderer(), assets_.files());
    assets_.writeSplitPicture("Pictures/panel.png", 1280, 820, red, blue);
    // The quad spans x 320 to 1600 and y 130 to 950, and the colours meet at x = 960. The probes
    // lie 20 units from the outer edges and 60 from that seam, so a picture sheared or shifted
    // further than this shows the wrong colour.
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
    // The two quads share x 500 to 600. There the green is added to the red, giving (200, 200, 0);
    // further right it is added to the background (20, 30, 40), giving (20, 230, 40).
    addQuad(list_, "Pictures/white.png", placeRect({500, 500, 200, 200}), {0, 200, 0, 255},
            BlendMode::Additive);
    render();

    EXPECT_TRUE(near(at({550, 600}), {200, 200, 0, 255})) << describe(at({550, 600}));
    EXPECT_TRUE(near(at({650, 600}), {20, 230, 40, 255})) << describe(at({650, 600}));
}

TEST_F(RendererTest, NestedClipsKeepDrawingInsideTheirIntersection) {
    list_.pushClip({900, 500, 200, 200});
    addQuad(list_, "", placeRect({800, 400, 400, 400}), {255, 255, 0, 255});
    // The outer clip covers x 900 to 1100 and y 500 to 700, this one x 1000 to 1300 and y 500 to
    // 800. What remains is x 1000 to 1100, y 500 to 700, so the probe at x = 1200 must stay
    // background although this clip contains it.
    list_.pushClip({1000, 500, 300, 300});
    addQuad(list_, "", placeRect({800, 400, 600, 600}), {255, 0, 255, 255});
    list_.popClip();
    list_.popClip();
    list_.pushClip({0, 0, 10, 10});
    list_.pushClip({500, 500, 10, 10}); // disjoint: nothing may show
    // White over the whole design area: if an empty intersection were taken for no clip at all, it
    // would cover everything drawn so far.
    addQuad(list_, "", placeRect({0, 0, 1920, 1080}), whiteColour);
    list_.popClip();
    list_.popClip();
    // Every push has had its pop, so this quad has to appear in full.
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
        // The matrix only moves the text, and its origin is the lower left corner of the measured
        // box.
        list_.addText(
            {line.text, TestAssets::fontPath, 64, gold, {1, 0, 0, 1, line.origin.x, line.origin.y}});
        render();
        const Rect box{line.origin.x, line.origin.y, size.width, size.height};
        // The narrow tolerance counts solid strokes and leaves out the blended pixels at their
        // edges.
        EXPECT_GT(countNear(box, gold, 10), 200) << line.text;
        // The wide tolerance takes in faint edge pixels too, so text running more than 10 units
        // past its measured width would be found in this strip.
        EXPECT_EQ(countNear({box.maxX() + 10, box.minY(), 200, size.height}, gold, 60), 0) << line.text;
        // Without this the second line's frame would show the first line as well.
        list_.clear();
    }
}

TEST_F(RendererTest, MissingPictureDrawsNothingAndIsLoggedOnce) {
    std::vector<std::string> warnings;
    // The sink is shared by the whole program and this one refers to a local vector, so the
    // previous sink is kept and put back before the test ends.
    const Log::Sink previous = Log::setSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) {
            warnings.push_back(message);
        }
    });
    addQuad(list_, "Pictures/nowhere.png", placeRect({100, 100, 400, 400}), whiteColour);
    render();
    // The second frame is what tests "once": a failed load that was not remembered would warn
    // again here.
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
    // Pixel row 500 is design height 2 × (540 − 500) = 80, well inside the green ground, which is
    // 300 high.
    const Color4B green = surfacePixel(*reloaded, 10, 500);
    EXPECT_TRUE(near(green, {40, 120, 60, 255})) << describe(green);
}

} // namespace

namespace {

// A PNG of colour gradients, with the alpha `alpha` gives each pixel.
void writeGradientPicture(const TestAssets& assets, const std::string& path, int width, int height,
                          Uint8 (*alpha)(int x, int y)) {
    // Smooth, as pictures are: a copy that samples a neighbouring pixel is within a level or two.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red grows to the right, green downwards, and blue falls along the diagonal, so a
            // mirrored or misplaced copy changes colour. With x below width and y below height, no
            // channel leaves 0 to 255.
            const Uint32 value = SDL_MapRGBA(
                surface->format, static_cast<Uint8>(x * 255 / width), static_cast<Uint8>(y * 255 / height),
                static_cast<Uint8>(255 - (x + y) * 255 / (width + height)), alpha(x, y));
            // SDL_MapRGBA packs the value for this surface's format, so its four bytes can be
            // copied as they are, whatever the machine's byte order.
            SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &value, 4);
        }
    }
    std::filesystem::create_directories((assets.root() / path).parent_path());
    IMG_SavePNG(surface.get(), (assets.root() / path).c_str());
}

// Pixels of `a` whose colour is more than `tolerance` from every pixel of `b` within `reach` pixels
// of the same place (a reach of 1 forgives edges that moved by a pixel's rounding).
int pixelsApart(const OffscreenTarget& a, const OffscreenTarget& b, int tolerance, int reach = 0) {
    // Both targets must have the same size, since the bounds of `a` serve for both. The search
    // runs one way: each pixel of `a` needs a match in `b`, not the reverse.
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool matched = false;
            // The search ends at the first match. A reach of 0 looks at the same place alone, a
            // reach of 1 at up to nine places.
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    matched = near(a.pixel(x, y), b.pixel(x + dx, y + dy), tolerance);
                }
            }
            apart += matched ? 0 : 1;
        }
    }
    return apart;
}

} // namespace

// The software target copies upright pictures and draws opaque plain triangles unblended; each case
// must look as it does drawn as triangles, within a pixel's rounding along the edges.
TEST_F(RendererTest, SoftwareShortcutsDrawWhatTheTrianglesDraw) {
    writeGradientPicture(assets_, "Pictures/backdrop.png", 1920, 1080, [](int, int) -> Uint8 { return 255; });
    // Alpha is at most 2 × 89 + 59 = 237, so this picture is nowhere fully opaque and the cast
    // loses nothing.
    writeGradientPicture(assets_, "Pictures/glass.png", 90, 60,
                         [](int x, int y) { return static_cast<Uint8>(x * 2 + y); });
    const auto plainTriangles = [](DrawList& list, Uint8 middleAlpha) {
        DrawBatch& batch = list.batch("", BlendMode::Alpha);
        // Opaque, translucent (or opaque) and opaque again, each over the one before.
        const Color4B colours[] = {{200, 40, 40, 255}, {40, 200, 40, middleAlpha}, {40, 40, 200, 255}};
        for (int i = 0; i < 3; ++i) {
            // The triangles are 400 wide but start only 120 apart, so they overlap and a changed
            // drawing order shows in the pixels.
            const float x = 300 + 120.0f * static_cast<float>(i);
            // Indices count from the start of the batch, so each triangle begins at the number of
            // vertices already there: 0, 3 and 6 if the batch was empty.
            const int first = static_cast<int>(batch.vertices.size());
            batch.vertices.push_back({{x, 300}, colours[i], {}});
            batch.vertices.push_back({{x + 400, 330}, colours[i], {}});
            batch.vertices.push_back({{x + 90, 700}, colours[i], {}});
            batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2});
        }
    };
    struct Case {
        const char* what;
        std::function<void(DrawList&)> build;
        int tolerance; // colour levels: blending and tinting round a little differently
        int reach;     // pixels: a copy's edges may land a pixel from the triangles' edges
    };
    const std::vector<Case> cases = {
        {"opaque background larger than the target",
         [](DrawList& list) {
             // Hangs over the design area by 60 units at the left and right and by 40 at the top
             // and bottom, so the copy has to be both scaled and cut off.
             addQuad(list, "Pictures/backdrop.png", placeRect({-60, -40, 2040, 1160}), whiteColour);
         },
         1, 0},
        {"translucent picture, tinted and faded",
         [](DrawList& list) {
             addQuad(list, "Pictures/split.png", placeRect({0, 0, 1920, 1080}), whiteColour);
             // Lies on the red half and is enlarged: 135 × 90 pixels on this target from a picture
             // of 90 × 60. The additive one after it lies on the blue half and is shrunk to 45 ×
             // 30.
             addQuad(list, "Pictures/glass.png", placeRect({210, 330, 270, 180}), {255, 160, 90, 200});
             addQuad(list, "Pictures/glass.png", placeRect({1000, 330, 90, 60}), whiteColour,
                     BlendMode::Additive);
         },
         8, 1},
        {"a turned picture stays triangles between copies",
         [](DrawList& list) {
             addQuad(list, "Pictures/glass.png", placeRect({200, 200, 300, 200}), whiteColour);
             // Overlaps the upright pictures before and after it, so it must appear over the first
             // and under the third even though it is drawn in another way than they are.
             addQuad(list, "Pictures/glass.png", placeRect({300, 250, 300, 200}, false, 30), whiteColour);
             addQuad(list, "Pictures/glass.png", placeRect({400, 300, 300, 200}, true), whiteColour);
         },
         8, 1},
        {"text",
         [](DrawList& list) {
             list.addText(
                 {"Ostrevan 1234", TestAssets::fontPath, 64, {255, 220, 0, 255}, {1, 0, 0, 1, 300, 500}});
         },
         8, 1},
        {"opaque and translucent plain triangles in their order",
         [&](DrawList& list) { plainTriangles(list, 120); }, 0, 0},
        {"opaque plain triangles only", [&](DrawList& list) { plainTriangles(list, 255); }, 0, 0},
    };
    OffscreenTarget triangles(960, 540);
    Renderer reference(triangles.renderer(), assets_.files());
    // The reference draws everything as triangles, while the fixture's renderer keeps the setting
    // it was built with.
    reference.setSoftwareShortcuts(false);
    for (const Case& c : cases) {
        // Both renderers then draw this very list, so a difference can come only from how they
        // draw it.
        list_.clear();
        c.build(list_);
        render();
        reference.clear(backgroundColour);
        reference.draw(list_);
        // Plain triangles are given no tolerance and no reach: drawing opaque ones unblended must
        // not change a single pixel's colour.
        EXPECT_EQ(pixelsApart(target_, triangles, c.tolerance, c.reach), 0) << c.what;
    }
}

TEST_F(RendererTest, AListBuiltInPixelsDrawsAsOneBuiltInDesignSpace) {
    // Placed by `view` as the scene graph places a tree: every transform and clip goes through it.
    const auto build = [&](DrawList& list, const AffineTransform& view) {
        list.setViewTransform(view);
        // The placement is applied first and the view after it, so the same design numbers serve
        // for both lists.
        addQuad(list, "Pictures/split.png", view * placeRect({100, 100, 800, 400}, false, 20), whiteColour);
        addQuad(list, "", view * placeRect({900, 300, 500, 500}, false, 45), {30, 200, 90, 180});
        const Vec2 a = view.apply({1000, 100}), b = view.apply({1600, 500});
        // A view that turns y over swaps which corner is lower: at half size a becomes (500, 490)
        // and b (800, 290). Taking the minimum and the absolute difference still gives a proper
        // rectangle, here 300 × 200 from (500, 290).
        list.pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        list.addText({"Ostrevan", TestAssets::fontPath, 64, whiteColour,
                      view * AffineTransform{1, 0, 0, 1, 1100, 300}});
        list.popClip();
    };
    build(list_, {});
    render();
    DrawList inPixels;
    // The mapping comes from the fixture's renderer; it suits the other target too because both
    // are 960 × 540.
    build(inPixels, renderer_.designToPixels());
    OffscreenTarget other(960, 540);
    Renderer renderer(other.renderer(), assets_.files());
    renderer.clear(backgroundColour);
    renderer.draw(inPixels);
    // Up to 200 of the 518,400 pixels may differ by more than two levels, which leaves room for
    // rounding along the turned edges and the text.
    EXPECT_LE(pixelsApart(target_, other, 2), 200);
}
