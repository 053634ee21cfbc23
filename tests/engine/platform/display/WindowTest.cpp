/*
 * Runs the whole Application with a window, three frames to a run, and checks what it draws and
 * what SDL events turn into: touches, back and key presses, full screen, paused sound. Each test
 * builds the Application from the fixture's options and stage, and the function passed to run sets
 * up the scene or queues events for the loop that follows. Results are read after run returns,
 * from captured variables, the window's flags or the screenshot.
 */
#include "engine/audio/SilentAudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/KeyPress.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/engine/render/TestAssets.h"

#include <SDL_image.h>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr Color4B greenColour{0, 200, 80, 255};

SDL_Event windowEvent(Uint32 windowId, SDL_WindowEventID kind) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = static_cast<Uint8>(kind);
    return event;
}

SDL_Event mouseButton(Uint32 windowId, Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = windowId;
    event.button.button = button;
    // Derived from the type, so the two fields that tell a press from a release cannot disagree.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// A window of 640 × 360 pixels: the design area at a third of its size.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        assets_.writeSplitPicture("green.png", 300, 300, greenColour, greenColour);
        AssetFiles::setSharedRoot(assets_.root());
        // The cache is static, so sizes found under a root used earlier must not answer for this
        // one.
        PictureSize::clearCache();
        options_.windowWidth = 640;
        options_.windowHeight = 360;
        options_.frames = 3;
    }

    // A scene with the green picture centred on the design area; returns the picture.
    Sprite* showPicture() {
        auto scene = std::make_unique<Scene>();
        auto sprite = std::make_unique<Sprite>("green.png");
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(960, 540);
        // The plain pointer is taken before the scene moves to the stage, which owns the sprite
        // from then on.
        Sprite* shown = scene->addChild(std::move(sprite));
        stage_.runWithScene(std::move(scene));
        return shown;
    }

    // SDL copies the event into its queue, so the address of a local one is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    TestAssets assets_;
    Stage stage_;
    ApplicationOptions options_;
};

TEST_F(WindowTest, OpensTheTitledWindowAndWritesWhatItDrew) {
    options_.screenshot = assets_.root() / "window.png";
    Application application(options_, stage_);
    ASSERT_NE(application.window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(application.window()), "Ostrevan");
    EXPECT_NE(SDL_GetWindowFlags(application.window()) & SDL_WINDOW_RESIZABLE, 0u);
    ASSERT_EQ(application.run([&] { showPicture(); }), 0);

    SurfacePtr shot(IMG_Load(options_.screenshot.c_str()));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 360);
    const auto at = [&](int x, int y) { return surfacePixel(*shot, x, y); };
    EXPECT_EQ(at(320, 180), greenColour);
    // The picture's 300 design units are 100 pixels here, 50 to each side of the centre, so 60
    // pixels to the left is already background.
    EXPECT_EQ(at(320 - 60, 180), (Color4B{0, 0, 0, 255}));
}

TEST_F(WindowTest, MouseIsTheFingerAndEscIsBack) {
    std::vector<Vec2> touches;
    int backPresses = 0;
    Application application(options_, stage_);
    BackButton::addListener(this, [&] { ++backPresses; });
    application.run([&] {
        TouchListener listener;
        listener.onBegan = [&](const Touch& touch) {
            touches.push_back(touch.location);
            return true;
        };
        listener.onEnded = [&](const Touch& touch) { touches.push_back(touch.location); };
        showPicture()->addTouchListener(listener);

        const Uint32 window = SDL_GetWindowID(application.window());
        push(mouseButton(window, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180));
        push(mouseButton(window, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 330, 180));
        push(mouseButton(window, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100)); // not the finger

        SDL_Event escape{};
        escape.key.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        push(escape);
    });
    // The callback refers to a local of this test, so it must leave the static list before the
    // test returns.
    BackButton::removeListener(this);
    EXPECT_EQ(backPresses, 1);
    ASSERT_EQ(touches.size(), 2u); // window pixels → design points, at a third of the size
    EXPECT_NEAR(touches[0].x, 960, 2);
    EXPECT_NEAR(touches[0].y, 540, 2);
    // The button was let go 10 pixels further right, which is 30 design units: 960 + 30 = 990.
    EXPECT_NEAR(touches[1].x, 990, 2);
}

TEST_F(WindowTest, F11TogglesFullScreen) {
    Application application(options_, stage_);
    const auto pressF11 = [] {
        SDL_Event f11{};
        f11.key.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        push(f11);
    };
    application.run(pressF11);
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of
    // full screen passes here, and the zero check below excludes both.
    EXPECT_NE(SDL_GetWindowFlags(application.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    application.run(pressF11); // one more frame, and back to the window
    EXPECT_EQ(SDL_GetWindowFlags(application.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(WindowTest, KeysBoundToNoActionReachTheGameByNameOncePerPress) {
    std::vector<std::string> pressed;
    KeyPress::addListener(this, "F", [&] { pressed.push_back("F"); });
    KeyPress::addListener(this, "G", [&] { pressed.push_back("G"); });
    Application application(options_, stage_);
    application.run([] {
        // F, its repeat, then G: the listeners must hear F and G once each, in that order.
        const std::pair<SDL_Keycode, int> presses[] = {{SDLK_f, 0}, {SDLK_f, 1}, {SDLK_g, 0}};
        for (const auto& [key, repeat] : presses) {
            SDL_Event event{};
            event.key.type = SDL_KEYDOWN;
            event.key.keysym.sym = key;
            event.key.repeat = static_cast<Uint8>(repeat); // a held key repeats: not a new press
            push(event);
        }
    });
    KeyPress::removeListener(this);
    EXPECT_EQ(pressed, (std::vector<std::string>{"F", "G"}));
}

// Counts frames and looks at the audio in each; the first frame minimises the window.
class MinimisingScene : public Scene {
public:
    MinimisingScene(SDL_Window* window, SilentAudioEngine& audio) : window_(window), audio_(audio) {
        scheduleUpdate();
    }
    void update(float) override {
        // Noted before anything else happens, so each entry tells the state its frame began in.
        pausedInFrame.push_back(audio_.isPaused());
        // True in the first frame only, so the window is minimised once.
        if (pausedInFrame.size() == 1) {
            audio_.forgetCalls(); // the window's own showing and hiding while it opened
            SDL_Event minimised = windowEvent(SDL_GetWindowID(window_), SDL_WINDOWEVENT_MINIMIZED);
            SDL_PushEvent(&minimised);
            // Another thread restores it, as the window manager would while the loop waits.
            restorer = std::thread([id = SDL_GetWindowID(window_)] {
                // The pause gives the loop time to take the minimise event and stop its frames.
                // The thread holds only a copy of the window's ID, so it needs nothing from the
                // scene.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                SDL_Event restored = windowEvent(id, SDL_WINDOWEVENT_RESTORED);
                // SDL allows events to be pushed from other threads.
                SDL_PushEvent(&restored);
            });
        }
    }

    std::vector<bool> pausedInFrame;
    // Has to be joined before the scene is destroyed: destroying a std::thread that is still
    // joinable ends the program.
    std::thread restorer;

private:
    SDL_Window* window_;
    SilentAudioEngine& audio_;
};

TEST_F(WindowTest, MinimisingStopsFramesAndPausesAudioUntilRestored) {
    Application application(options_, stage_);
    auto silent = std::make_unique<SilentAudioEngine>();
    SilentAudioEngine* audio = silent.get();
    // Installed once the application exists, so this player stays in place whatever the
    // constructor may have installed.
    AudioEngine::install(std::move(silent));
    MinimisingScene* scene = nullptr;
    application.run([&] {
        auto owned = std::make_unique<MinimisingScene>(application.window(), *audio);
        scene = owned.get();
        stage_.runWithScene(std::move(owned));
    });
    // The stage still owns the scene after run, so the pointer is good here.
    scene->restorer.join();

    // A frame run while minimised would have noted true, so three times false puts the whole pause
    // between the first frame and the second.
    EXPECT_EQ(scene->pausedInFrame, std::vector<bool>(3, false)) << "no frame runs while in the background";
    // The first frame emptied the list of calls, which leaves just the pause and the resume it
    // brought about.
    ASSERT_EQ(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0].kind, SilentAudioEngine::Call::Kind::PauseAll);
    EXPECT_EQ(audio->calls()[1].kind, SilentAudioEngine::Call::Kind::ResumeAll);
}

} // namespace
