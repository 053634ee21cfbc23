#include "engine/platform/Application.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "tests/engine/render/TestAssets.h"

#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
}

// A layout drawn headless through the whole pipeline (layout reader, scene graph, stage, renderer),
// then checked at known places of the PNG. The render is kept beside the test binary for people to look at.
TEST(SceneRenderTest, LayoutWithTurnedMirroredFadedSpritesAndBothLanguages) {
    TestAssets assets;
    assets.writeSplitPicture("split.png", 64, 32, {255, 0, 0, 255}, {0, 0, 255, 255});
    assets.writeSplitPicture("white.png", 8, 8, {255, 255, 255, 255}, {255, 255, 255, 255});
    std::filesystem::create_directories(assets.root() / "Layouts");
    std::filesystem::copy_file(OSTREVAN_TEST_FIXTURES "/Layouts/Showcase.csb",
                               assets.root() / "Layouts/Showcase.csb");
    AssetFiles::setSharedRoot(assets.root());
    PictureSize::clearCache();

    ApplicationOptions options;
    options.headless = true;
    options.fast = true;
    options.windowWidth = 960;
    options.windowHeight = 540;
    options.screenshot = std::filesystem::path(OSTREVAN_RENDER_OUTPUT) / "scene-render.png";
    Stage stage;
    {
        Application application(options, stage);
        ASSERT_EQ(application.run([&] {
            auto scene = std::make_unique<Scene>();
            scene->addChild(LayoutReader::load("Layouts/Showcase.csb"));
            stage.runWithScene(std::move(scene));
        }),
                  0);
    }
    AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);

    SurfacePtr shot(IMG_Load(options.screenshot.c_str()));
    ASSERT_TRUE(shot);
    // Design points at half scale, y flipped: pixel = (x / 2, 540 − y / 2).
    const auto at = [&](float x, float y) {
        return surfacePixel(*shot, static_cast<int>(x / 2), static_cast<int>(540 - y / 2));
    };
    struct Probe {
        const char* what;
        Vec2 design;
        Color4B expected;
    };
    const Probe probes[] = {
        {"tinted ground", {960, 100}, {40, 120, 60, 255}},
        {"sprite, left half", {200, 500}, {255, 0, 0, 255}},
        {"sprite, right half", {400, 500}, {0, 0, 255, 255}},
        {"mirrored sprite, left half", {700, 500}, {0, 0, 255, 255}},
        {"mirrored sprite, right half", {900, 500}, {255, 0, 0, 255}},
        {"turned a quarter clockwise, top", {1300, 600}, {255, 0, 0, 255}},
        {"turned a quarter clockwise, bottom", {1300, 400}, {0, 0, 255, 255}},
        {"half-faded white on black", {1700, 500}, {128, 128, 128, 255}},
        {"background", {1700, 900}, {0, 0, 0, 255}},
    };
    for (const Probe& probe : probes) {
        const Color4B seen = at(probe.design.x, probe.design.y);
        EXPECT_TRUE(near(seen, probe.expected))
            << probe.what << ": " << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b);
    }
    // Each line of text shows in its own colour inside its box, to the right of its position.
    int white = 0, gold = 0;
    for (float x = 200; x < 700; x += 2) {
        for (float y = 0; y < 80; y += 2) {
            white += near(at(x, 900 + y), {255, 255, 255, 255}) ? 1 : 0;
            gold += near(at(x, 760 + y), {255, 220, 0, 255}) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(gold, 100);
}

} // namespace
