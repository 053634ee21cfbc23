/*
 * Plays videos through a VideoPlayer on a stage stepped by hand, and checks the events it reports,
 * the pixels it draws and the sound it starts. The fixture installs the video opener and a scene
 * before a test body runs and takes both away afterwards; the two derived fixtures differ in the
 * asset root alone. A test adds a player, calls play(), steps frames and then compares the
 * recorded events or reads a pixel, which draws the stage as it stands at that moment.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AssetFiles.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/video/DecodingVideoSource.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using Event = VideoPlayer::Event;

namespace {

// Stage time moves by this step alone, so 30 frames are half a second of video however long they
// take to run.
constexpr float frameSeconds = 1 / 60.0f;
// In design units, not in pixels of the 1280 × 720 target; pixelAt converts.
constexpr Vec2 screenCentre{960, 540};

// Videos of the asset root `root` played on a stage drawn at 1280 × 720.
class VideoScreen : public ::testing::Test {
protected:
    explicit VideoScreen(const char* root)
        : libraries_(true), assets_(root), target_(1280, 720), renderer_(target_.renderer(), assets_) {
        // This has to come before a player opens its file. The opener is built from assets_, which
        // lives until after the destructor has uninstalled it.
        VideoSource::install(DecodingVideoSource::opener(assets_));
        stage_.runWithScene(std::make_unique<Scene>());
    }
    // The body runs before the members are destroyed, so the scene is ended while the renderer,
    // the assets and the events_ vector that player callbacks write to still exist.
    ~VideoScreen() override {
        stage_.end();
        VideoSource::install(nullptr);
    }

    // Placed as the map places its videos: a square as wide as the screen, centred, full screen.
    VideoPlayer& addPlayer(const std::string& file) {
        // The scene takes ownership, so the returned reference holds until the player is removed
        // from its parent.
        auto player = std::make_unique<VideoPlayer>();
        // A 16:9 picture fitted to this width is 1920 × 9 / 16 = 1080 high, which fills the screen
        // although the square itself reaches beyond it at the top and bottom.
        player->setContentSize({1920, 1920});
        player->setAnchorPoint({0.5f, 0.5f});
        player->setPosition(screenCentre);
        player->setFileName(file);
        player->setFullScreenEnabled(true);
        player->setEventCallback([this](VideoPlayer&, Event event) { events_.push_back(event); });
        return *stage_.runningScene()->addChild(std::move(player));
    }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            stage_.runFrame(frameSeconds);
        }
    }
    // Draws the current scene over a dark grey that is neither black nor a colour of the fixture
    // video, so a pixel shows whether the video covered it.
    void render() {
        DrawList list;
        stage_.collectDrawList(list);
        renderer_.clear({40, 40, 40, 255});
        renderer_.draw(list);
    }
    // Draws anew on each call, so the colour belongs to the frames run so far and not to an
    // earlier draw. The screen centre (960, 540) is read at pixel (640, 360).
    Color4B pixelAt(Vec2 design) {
        render();
        const Vec2 pixel = renderer_.resolution().designToWindow(design);
        return target_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Members are built in this order: renderer_ is made from target_ and assets_ and must stay
    // below them, and the media libraries come first so that they are released last.
    MediaLibraries libraries_;
    AssetFiles assets_;
    OffscreenTarget target_;
    Renderer renderer_;
    Stage stage_;
    std::vector<Event> events_;
};

// The fixture "Videos/red-then-blue.mp4": 160 × 90 at 10 frames a second, red for the first second,
// blue for the second.
class VideoPlayerTest : public VideoScreen {
protected:
    VideoPlayerTest() : VideoScreen(OSTREVAN_TEST_FIXTURES) {}
};

// The same stage over the game's own asset folder, for the videos that the game itself plays.
class GameVideoTest : public VideoScreen {
protected:
    GameVideoTest() : VideoScreen(OSTREVAN_ASSET_DIR) {}
};

// Compares red, green and blue and ignores alpha. Each channel may be off by up to 12: for an
// expected 255, 243 passes and 242 does not.
bool near(Color4B actual, Color4B expected) {
    const int tolerance = 12; // the fixture went through 4:2:0 colour and back
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST_F(VideoPlayerTest, ShowsEachFrameAtItsTimeOnBlackAndCompletesOnce) {
    VideoPlayer& player = addPlayer("Videos/red-then-blue.mp4");
    player.play();
    // Playing is reported from inside play(), before a frame has run.
    EXPECT_EQ(events_, std::vector<Event>{Event::Playing});

    runFrames(30); // 0.5 s
    const Color4B early = pixelAt(screenCentre);
    EXPECT_TRUE(near(early, {255, 0, 0, 255})) << describe(early);
    runFrames(60); // 1.5 s
    const Color4B late = pixelAt(screenCentre);
    EXPECT_TRUE(near(late, {0, 0, 255, 255})) << describe(late);
    // 16:9 in the square is as wide as the screen and as tall, so nothing of the backdrop shows.
    const Color4B corner = pixelAt({10, 10});
    EXPECT_TRUE(near(corner, {0, 0, 255, 255})) << describe(corner);
    EXPECT_TRUE(player.isPlaying());

    // That makes 120 frames in all. The player still counts as playing at this point, and the two
    // frames after it carry the time clearly past the end.
    runFrames(30); // the last frame ends at 2 s
    EXPECT_TRUE(player.isPlaying());
    runFrames(2);
    EXPECT_FALSE(player.isPlaying());
    // Another second shows that Completed is not reported again.
    runFrames(60);
    EXPECT_EQ(events_, (std::vector<Event>{Event::Playing, Event::Completed}));
    EXPECT_TRUE(near(pixelAt(screenCentre), {40, 40, 40, 255})) << "an ended video draws nothing";
}

TEST_F(VideoPlayerTest, AMissingOrUndecodableFileFailsAtTheFirstFrame) {
    struct Case {
        const char* file;
        const char* what;
    };
    const Case cases[] = {
        {"Videos/none.mp4", "missing"},
        {"Videos/corrupt.mp4", "a broken container"},
        {"Videos/garbled.mp4", "an intact container whose pictures do not decode"},
        {"../Videos/red-then-blue.mp4", "outside the asset root"},
    };
    for (const Case& c : cases) {
        // The cases share one recorder, so each starts from an empty list.
        events_.clear();
        VideoPlayer& player = addPlayer(c.file);
        // play() reports Playing even for a file that cannot be opened; the failure follows with
        // the first frame.
        player.play();
        runFrames(1);
        EXPECT_EQ(events_, (std::vector<Event>{Event::Playing, Event::Failed})) << c.what;
        EXPECT_FALSE(player.isPlaying()) << c.what;
        // The next case must run without this player in the scene. The reference is not used after
        // this.
        player.removeFromParent();
    }
}

TEST_F(VideoPlayerTest, ATapAnywhereOrTheBackButtonStopsItAndReachesNothingBehind) {
    int clicks = 0;
    auto behind = std::make_unique<Button>();
    // The button covers x 100 to 500 and y 100 to 300, so the taps at (200, 200) would hit it if
    // the video let them through.
    behind->setContentSize({400, 200});
    behind->setPosition({100, 100});
    behind->setClickCallback([&clicks] { ++clicks; });
    stage_.runningScene()->addChild(std::move(behind));

    // Added after the button, so the player lies in front of it.
    VideoPlayer& player = addPlayer("Videos/red-then-blue.mp4");
    player.play();
    runFrames(10);
    stage_.dispatchTouch(TouchPhase::Began, {200, 200});
    stage_.dispatchTouch(TouchPhase::Ended, {200, 200});
    EXPECT_EQ(events_, (std::vector<Event>{Event::Playing, Event::Stopped}));
    EXPECT_EQ(clicks, 0);

    // A stopped player can be started again without setting the file anew.
    player.play();
    runFrames(10);
    EXPECT_TRUE(BackButton::press());
    // 200 frames are about 3.3 s, longer than the 2 s video, so a stop that left it running would
    // show up as a Completed event.
    runFrames(200);
    EXPECT_EQ(events_, (std::vector<Event>{Event::Playing, Event::Stopped, Event::Playing, Event::Stopped}));
    EXPECT_FALSE(BackButton::press()) << "a stopped video no longer listens";

    // The player is still in the scene here, merely stopped, so this tests its state and not its
    // absence.
    stage_.dispatchTouch(TouchPhase::Began, {200, 200});
    stage_.dispatchTouch(TouchPhase::Ended, {200, 200});
    EXPECT_EQ(clicks, 1) << "a stopped video lets touches through";
}

TEST_F(VideoPlayerTest, ItsSoundPlaysWhileTheMusicIsOffAndStopsWithIt) {
    auto installed = std::make_unique<SilentAudioEngine>();
    // The engine is handed over on the next line; this reference stays usable until another
    // engine, or none, is installed.
    SilentAudioEngine& audio = *installed;
    AudioEngine::install(std::move(installed));
    // Filters the call log afresh each time and returns copies, so a result is not affected by
    // calls recorded later.
    const auto samplesPlayed = [&audio] {
        std::vector<SilentAudioEngine::Call> played;
        std::copy_if(audio.calls().begin(), audio.calls().end(), std::back_inserter(played),
                     [](const SilentAudioEngine::Call& c) {
                         return c.kind == SilentAudioEngine::Call::Kind::PlaySamples;
                     });
        return played;
    };

    VideoPlayer& player = addPlayer("Videos/red-then-blue.mp4");
    player.play();
    // The sound decodes on its own thread beside the pictures and starts, once decoded, where they
    // are; on a busy machine that takes a while, so frames wait for it in real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each round sleeps 5 ms of real time for the decoding thread and moves the video by one
    // frame. The deadline turns a sound that never comes into a failed assertion instead of a
    // hang.
    while (samplesPlayed().empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runFrames(1);
    }
    // Must abort on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(samplesPlayed().size(), 1u);
    const SilentAudioEngine::Call sound = samplesPlayed().front();
    EXPECT_NEAR(sound.seconds, 2.0, 0.05);
    // The sound may join late, at the position the pictures have reached, but that position must
    // lie within its length.
    EXPECT_GE(sound.fromSeconds, 0.0);
    EXPECT_LT(sound.fromSeconds, sound.seconds);
    player.stop();
    ASSERT_FALSE(audio.calls().empty());
    // The last recorded call has to stop the very voice that the video started, not just some
    // effect.
    EXPECT_EQ(audio.calls().back().kind, SilentAudioEngine::Call::Kind::StopEffect);
    EXPECT_EQ(audio.calls().back().voice, sound.voice);

    audio.playMusic("Sounds/menu.mp3", true);
    player.play();
    // 150 frames are 2.5 s, enough for the whole video; the count stays at the one sound of the
    // first play.
    runFrames(150);
    EXPECT_EQ(samplesPlayed().size(), 1u) << "no second sound over the music";
    AudioEngine::install(nullptr);
}

TEST_F(VideoPlayerTest, TheEndHandlerRunsOnceEvenWhenItStopsAndRemovesThePlayer) {
    int ends = 0;
    VideoPlayer& player = addPlayer("Videos/red-then-blue.mp4");
    // Replaces the recording callback set by addPlayer, so events_ stays empty in this test.
    player.setEventCallback([&ends](VideoPlayer& video, Event event) {
        if (event != Event::Playing) {
            // Counts whatever is not Playing. Were the stop() below to report Stopped from inside
            // the handler, the count would reach 2.
            ++ends;
            video.stop(); // as the map does on every end
            // The player leaves its parent while its own callback is still running, so it must get
            // through that, and the outer reference is not used again.
            video.removeFromParent();
        }
    });
    player.play();
    runFrames(200);
    EXPECT_EQ(ends, 1);
}

// The map's two videos play to their end in 20 to 40 seconds; one frame of each is kept beside the
// test binary for people to look at.
TEST_F(GameVideoTest, TheOpeningAndTheClosingPlayThroughInTwentyToFortySeconds) {
    struct Case {
        const char* file;
        int shownAtFrame;
        const char* picture;
    };
    // At 60 frames a second, frame 930 is 15.5 s into the first video and frame 660 is 11 s into
    // the second.
    const Case cases[] = {{"Videos/1.mp4", 930, "video-1.png"}, {"Videos/2.mp4", 660, "video-2.png"}};
    for (const Case& c : cases) {
        events_.clear();
        VideoPlayer& player = addPlayer(c.file);
        player.play();
        int frames = 0;
        // The cap of 2700 frames, 45 s, lies above the 40 s limit, so a video that never ends
        // fails the checks below instead of looping forever.
        while (player.isPlaying() && frames < 45 * 60) {
            runFrames(1);
            // Counts the frame that has just run, so the first one is number 1.
            if (++frames == c.shownAtFrame) {
                // Running a frame advances the stage without drawing it to the target, so the
                // picture has to be drawn before it is saved.
                render();
                EXPECT_TRUE(saveScreenshot(target_.renderer(),
                                           std::filesystem::path(OSTREVAN_RENDER_OUTPUT) / c.picture));
            }
        }
        EXPECT_EQ(events_, (std::vector<Event>{Event::Playing, Event::Completed})) << c.file;
        EXPECT_GE(frames, 20 * 60) << c.file;
        EXPECT_LE(frames, 40 * 60) << c.file;
        player.removeFromParent();
    }
}

} // namespace
