/*
 * Runs the application without a window and checks its frame loop from outside: how many frames
 * ran, with what time step, what was drawn, and when pictures and audio react. Each test builds
 * options, creates an Application on the fixture's Stage and usually passes run a function that
 * sets up the scene. ProbeScene reports every update into the fixture's frame list, which shows
 * frames even when nothing is drawn.
 */
#include "engine/platform/Application.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/scene/PicturePreloader.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/engine/render/TestAssets.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A scene with one orange picture in the middle of the design area, counting its frames.
class ProbeScene : public Scene {
public:
    // The scene keeps a reference to the list, so the list must outlive the frames the scene takes
    // part in.
    explicit ProbeScene(std::vector<float>& frames) : frames_(frames) {
        auto sprite = std::make_unique<Sprite>("orange.png");
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(960, 540);
        addChild(std::move(sprite));
        scheduleUpdate();
    }
    void update(float dt) override { frames_.push_back(dt); }

private:
    std::vector<float>& frames_;
};

class HeadlessApplicationTest : public ::testing::Test {
protected:
    HeadlessApplicationTest() {
        assets_.writeSplitPicture("orange.png", 200, 200, {255, 140, 0, 255}, {255, 140, 0, 255});
        AssetFiles::setSharedRoot(assets_.root());
        // Sizes remembered for a picture of the same name under another root must not be used for
        // this one.
        PictureSize::clearCache();
    }
    // The shared root outlives the fixture, so it is set back before the temporary assets
    // disappear.
    ~HeadlessApplicationTest() override { AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR); }

    ApplicationOptions headless(int frames) {
        ApplicationOptions options;
        options.headless = true;
        options.fast = true;
        options.windowWidth = 640;
        options.windowHeight = 360;
        options.frames = frames;
        return options;
    }

    TestAssets assets_;
    Stage stage_;
    std::vector<float> frames_;
};

TEST_F(HeadlessApplicationTest, RunsFixedFramesAndWritesTheLastOneToPng) {
    ApplicationOptions options = headless(5);
    options.screenshot = assets_.root() / "shot.png";
    Application application(options, stage_);
    EXPECT_EQ(application.window(), nullptr);
    EXPECT_EQ(application.run([&] { stage_.runWithScene(std::make_unique<ProbeScene>(frames_)); }), 0);

    EXPECT_EQ(application.frameCount(), 5);
    // Fast runs do not measure time: each frame gets exactly 1/60 of a second, however quickly it
    // passes.
    EXPECT_EQ(frames_, std::vector<float>(5, 1.0f / 60.0f));
    SurfacePtr shot(IMG_Load(options.screenshot.c_str()));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 360);
    // The design area at a third of its size: the 200-point picture is 67 pixels wide, centred.
    const auto at = [&](int x, int y) { return surfacePixel(*shot, x, y); };
    EXPECT_EQ(at(320, 180), (Color4B{255, 140, 0, 255}));
    // The picture reaches about 33 pixels to each side of 320, so x = 280 lies just outside its
    // left edge.
    EXPECT_EQ(at(320 - 40, 180), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(5, 5), (Color4B{0, 0, 0, 255}));
}

TEST_F(HeadlessApplicationTest, AScreenshotAloneTakesOneFrame) {
    ApplicationOptions options = headless(0);
    // An absent frame count differs from zero: with no count given, the screenshot alone decides
    // when to end.
    options.frames.reset();
    options.screenshot = assets_.root() / "one.png";
    Application application(options, stage_);
    application.run({});
    EXPECT_EQ(application.frameCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(options.screenshot));
}

TEST_F(HeadlessApplicationTest, AFastRunDrawsOnlyWhatIsLookedAt) {
    const auto middlePixel = [](Application& application) {
        // The starting colour matches neither expected result, so a read that delivers nothing
        // cannot pass.
        Color4B pixel{1, 2, 3, 4};
        const SDL_Rect middle{320, 180, 1, 1};
        SDL_RenderReadPixels(&application.renderer().target(), &middle, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return pixel;
    };
    for (const bool everyFrame : {false, true}) {
        ApplicationOptions options = headless(3);
        options.drawEveryFrame = everyFrame;
        Application application(options, stage_);
        application.run([&] { stage_.runWithScene(std::make_unique<ProbeScene>(frames_)); });
        EXPECT_EQ(application.frameCount(), 3);
        // No screenshot is asked for, so without drawEveryFrame nothing is drawn and the pixel
        // stays fully transparent instead of opaque black.
        EXPECT_EQ(middlePixel(application), everyFrame ? (Color4B{255, 140, 0, 255}) : (Color4B{0, 0, 0, 0}))
            << "every frame drawn: " << everyFrame;
    }
}

TEST_F(HeadlessApplicationTest, PreloadedPicturesArriveOnALaterFrame) {
    std::vector<bool> answers;
    {
        // No frame limit: undrawn fast frames take microseconds, so any count could pass before the
        // decode; the answer ends the run.
        ApplicationOptions options = headless(0);
        options.frames.reset();
        Application application(options, stage_);
        application.run([&] {
            PicturePreloader::shared().loadAsync("orange.png", [&](bool found) {
                answers.push_back(found);
                application.quit();
            });
            EXPECT_TRUE(answers.empty()) << "decoded in the background, answered by the frame loop";
        });
        // This has to be asked inside the block, while the application and its renderer still
        // exist.
        EXPECT_TRUE(application.renderer().textures().isLoaded("orange.png"));
    }
    // The application is gone by now, so the answer is false and comes during the call itself,
    // with no frame loop to deliver it.
    PicturePreloader::shared().loadAsync("orange.png", [&](bool found) { answers.push_back(found); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "without a renderer nothing is loaded";
}

TEST_F(HeadlessApplicationTest, BackgroundStopsFramesAndPausesAudioUntilForeground) {
    auto silent = std::make_unique<SilentAudioEngine>();
    // Ownership goes to the audio system in the next line; this plain pointer remains only for
    // looking at the recorded calls.
    SilentAudioEngine* audio = silent.get();
    AudioEngine::install(std::move(silent));
    Application application(headless(3), stage_);
    stage_.runWithScene(std::make_unique<ProbeScene>(frames_));

    application.enterBackground();
    application.enterBackground(); // once is enough
    EXPECT_TRUE(audio->isPaused());
    EXPECT_FALSE(stage_.areFramesRunning());
    // Even a frame asked for directly must not reach the scene while frames are stopped.
    stage_.runFrame(1.0f / 60.0f);
    EXPECT_TRUE(frames_.empty());

    application.enterForeground();
    EXPECT_FALSE(audio->isPaused());
    EXPECT_TRUE(stage_.areFramesRunning());
    const auto pauses = std::count_if(audio->calls().begin(), audio->calls().end(), [](const auto& call) {
        return call.kind == SilentAudioEngine::Call::Kind::PauseAll;
    });
    // Two calls to enterBackground led to one PauseAll, so the second found the application
    // already in the background.
    EXPECT_EQ(pauses, 1);
}

} // namespace
