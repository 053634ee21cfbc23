/*
 * Sets up the window or offscreen target, the renderer, audio and the shared services, then drives
 * the stage frame by frame until a quit event or the frame limit. A frame turns SDL events into
 * stage input, steps the stage and, when the result will be looked at, collects a draw list and
 * presents it. The native loop and the browser callback share this work and the quit, background
 * and frame-count state. The stage is held by reference and is still used in the destructor, so it
 * must outlive the application.
 */
#include "engine/platform/Application.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/base/StartupTimeline.h"
#include "engine/base/Threads.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SceneSandboxOverlay.h"
#include "engine/render/AsyncImageLoader.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/PicturePreloader.h"
#include "engine/scene/Stage.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/VideoSource.h"
#ifndef __EMSCRIPTEN__
#include "engine/video/DecodingVideoSource.h"
#endif

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserVideoSource.h"

#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr float frameInterval = 1.0f / 60.0f;
constexpr Color4B blackColour{0, 0, 0, 255};

// Returns null when the engine cannot be made, so the game starts without sound. Only
// std::runtime_error is caught here; any other exception leaves the function.
std::unique_ptr<AudioEngine> openAudio() {
    try {
        return std::make_unique<SdlAudioEngine>(AssetFiles::shared());
    } catch (const std::runtime_error& error) {
        Log::info(std::string(error.what()) + "; the game runs silent");
    }
    return nullptr;
}

} // namespace

Application::Application(ApplicationOptions options, Stage& stage)
    : options_(std::move(options)), stage_(stage), libraries_(options_.headless), pacer_(frameInterval) {
    // The screenshot is taken on the last frame, and without a frame count there is none, so such
    // a run is limited to one frame.
    if (!options_.screenshot.empty() && !options_.frames) {
        options_.frames = 1;
    }
    // The first scene's pictures decode while the window and its renderer are made, in the renderers'
    // usual first format; the texture cache takes the decoding over.
    auto firstPictures = std::make_unique<AsyncImageLoader>(SDL_PIXELFORMAT_ARGB8888);
    std::vector<std::string> requested;
    // An unwatched run draws nothing and needs no pictures, unless a screenshot makes its last
    // frame count.
    if (options_.firstPictures && (!isUnwatched() || !options_.screenshot.empty())) {
        for (const std::string& path : options_.firstPictures()) {
            // A path that does not resolve is left out of the request and of the list alike, so
            // takeOver is told only of pictures that were really requested.
            if (const auto file = AssetFiles::shared().resolve(path)) {
                firstPictures->request(path, *file);
                requested.push_back(path);
            }
        }
    }
    if (options_.headless) {
        offscreen_ = std::make_unique<OffscreenTarget>(options_.windowWidth, options_.windowHeight);
        renderer_ = std::make_unique<Renderer>(offscreen_->renderer(), AssetFiles::shared());
    } else {
        startAudio();
        openWindow();
        renderer_ = std::make_unique<Renderer>(*windowRenderer_, AssetFiles::shared());
    }
    renderer_->textures().takeOver(std::move(firstPictures), requested);
    TextMetrics::install(std::make_shared<FontTextMetrics>(AssetFiles::shared()));
    PicturePreloader::install(&renderer_->textures());
    renderer_->textures().setLoadingAhead(!isUnwatched() || !options_.screenshot.empty());
#ifdef __EMSCRIPTEN__
    VideoSource::install(BrowserVideoSource::opener(AssetFiles::shared()));
#else
    VideoSource::install(DecodingVideoSource::opener(AssetFiles::shared()));
#endif
    SandboxOverlay::install(std::make_shared<SceneSandboxOverlay>());
    stage_.setActionHandler(InputRouter::deliver);
    // Gives the stage and the renderer their resolution before run calls launch, so the first
    // scene is built against the real frame size.
    followFrameSize();
    StartupTimeline::mark("window");
}

Application::~Application() {
    stage_.setActionHandler(nullptr);
    // The stage ends while the renderer, text metrics and audio are still in place, because scenes
    // may use them while they are torn down.
    stage_.end();
    SandboxOverlay::install(nullptr);
    // Fonts, pictures and sounds go before the libraries that hold them stop.
    PicturePreloader::install(nullptr);
    VideoSource::install(nullptr);
    TextMetrics::install(nullptr);
    AudioEngine::install(nullptr);
}

void Application::openWindow() {
    // Colour, depth and stencil bits the game's drawing was made for, when SDL draws through OpenGL.
    for (const auto& [attribute, bits] :
         {std::pair{SDL_GL_RED_SIZE, 8}, std::pair{SDL_GL_GREEN_SIZE, 8}, std::pair{SDL_GL_BLUE_SIZE, 8},
          std::pair{SDL_GL_ALPHA_SIZE, 8}, std::pair{SDL_GL_DEPTH_SIZE, 24},
          std::pair{SDL_GL_STENCIL_SIZE, 8}}) {
        // SDL reads these attributes when it creates an OpenGL window, so they have to be set
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(attribute, bits);
    }
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.windowWidth, options_.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    windowRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!windowRenderer_) {
        Log::info(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        windowRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!windowRenderer_) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
}

// On a thread of its own while the window opens (where there are threads): the first sound waits for
// it, the first frame does not. The thread's own start of SDL's audio outlives a device that fails to open,
// so the game hears of the failure before SDL's audio stops, which takes a tenth of a second (its device
// watcher wakes every 100 ms).
void Application::startAudio() {
    if (!threadsAvailable) {
        AudioEngine::install(openAudio());
        return;
    }
    std::promise<std::unique_ptr<AudioEngine>> opened;
    AudioEngine::installWhenReady(opened.get_future());
    // The promise moves into the thread's lambda, which must be mutable because set_value changes
    // it. The future from std::async is kept in audioOpening_: a discarded one would block right
    // here until the device had opened.
    audioOpening_ = std::async(std::launch::async, [opened = std::move(opened)]() mutable {
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened.set_value(openAudio());
        // SDL counts the starts of a subsystem, so this quit gives back only the start made above;
        // audio stops here only if nothing else holds it.
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        SDL_TLSCleanup(); // SDL's per-thread data (its error text), which only its own threads free
    });
}

int Application::run(const std::function<void()>& launch) {
    if (launch) {
        launch();
    }
    StartupTimeline::mark("scene");
#ifdef __EMSCRIPTEN__
    // This returns at once and the frames come later through callbacks, so in the browser the
    // application must stay alive after run has returned.
    runInBrowser();
    return 0;
#endif
    // Both options are needed to run flat out: a game in a window stays paced even with fast set.
    const bool paced = !(options_.headless && options_.fast);
    while (!quitting_) {
        handleEvents();
        if (quitting_) {
            break;
        }
        if (inBackground_) {
            // The null argument leaves the event in the queue, where the next handleEvents finds
            // it.
            SDL_WaitEventTimeout(nullptr, 100); // nothing to draw until the window comes back
            continue;
        }
        const float measured = pacer_.measure();
        // With the fixed step, 600 frames are 10 seconds of game time however long they took to
        // compute, which makes runs repeatable.
        runFrame(options_.headless || options_.fixedStep ? frameInterval : measured);
        if (isLastFrame()) {
            break;
        }
        if (paced) {
            pacer_.waitForNextFrame();
        }
    }
    return exitStatus_;
}

#ifdef __EMSCRIPTEN__
void Application::runInBrowser() {
    // A rate of 0 leaves the pace to the browser's animation frames, and false makes the call
    // return instead of simulating an endless loop.
    emscripten_set_main_loop_arg([](void* self) { static_cast<Application*>(self)->browserFrame(); }, this, 0,
                                 false);
}

void Application::browserFrame() {
    // Animation frames come at the display's rate; a faster display than 60 Hz skips some.
    const double now = emscripten_get_now();
    // The threshold is 13.3 ms. At 60 Hz frames come 16.7 ms apart and all pass, even a little
    // early; at 120 Hz the one after 8.3 ms is skipped and the one after 16.7 ms runs.
    if (now - lastBrowserFrame_ < 1000.0 * frameInterval * 0.8) {
        return;
    }
    lastBrowserFrame_ = now;
    handleEvents();
    if (quitting_) {
        endInBrowser();
        return;
    }
    if (inBackground_) {
        return;
    }
    runFrame(pacer_.measure());
    BrowserPage::frameShown(frameCount_, emscripten_get_now() - now);
    // The page is told of a scene only when it differs from the last one reported, not on every
    // frame.
    if (stage_.runningScene() && stage_.runningScene() != lastScene_) {
        lastScene_ = stage_.runningScene();
        BrowserPage::sceneShown(*lastScene_);
    }
    if (isLastFrame()) {
        endInBrowser();
    }
}

void Application::endInBrowser() {
    emscripten_cancel_main_loop();
    BrowserPage::gameEnded(exitStatus_);
}
#endif

void Application::runFrame(float dt) {
    // The size is followed before the stage steps, so the step and the drawing of one frame agree
    // on the resolution.
    followFrameSize();
    renderer_->textures().finishAsyncLoads();
    stage_.runFrame(dt);
    // Counted before drawing, so the checks in drawFrame already include the current frame: with a
    // limit of 1, the first frame is drawn, saved and then ends the loop.
    ++frameCount_;
    if (isLookedAt()) {
        drawFrame();
    }
    if (frameCount_ == 1 && StartupTimeline::isOn()) {
        StartupTimeline::mark("first frame");
        Log::info(StartupTimeline::summary());
    }
}

void Application::drawFrame() {
    drawList_.clear();
    drawList_.setViewTransform(renderer_->designToPixels());
    stage_.collectDrawList(drawList_);
    renderer_->clear(blackColour);
    renderer_->draw(drawList_);
    if (frameCount_ == 1) {
        StartupTimeline::mark("drawn");
    }
    // The pixels are read before present, since SDL does not keep the back buffer's contents valid
    // afterwards. A failed save does not stop the frame; it shows in the exit status.
    if (isLastFrame() && !options_.screenshot.empty()) {
        if (!saveScreenshot(renderer_->target(), options_.screenshot)) {
            exitStatus_ = 1;
        }
        StartupTimeline::mark("screenshot");
    }
    renderer_->present();
}

// Without a frame count no frame is the last. A count of 0 still plays one frame, because the
// loops ask only after runFrame.
bool Application::isLastFrame() const {
    return options_.frames && frameCount_ >= *options_.frames;
}

bool Application::isUnwatched() const {
    return options_.headless && options_.fast && !options_.drawEveryFrame;
}

// For example, a fast headless run of 300 frames with a screenshot draws only frame 300.
bool Application::isLookedAt() const {
    // Drawing reads the scene and changes nothing in it, so a fast headless run that nobody watches
    // plays the same without it.
    return !isUnwatched() || (isLastFrame() && !options_.screenshot.empty());
}

void Application::followFrameSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_->target(), &width, &height);
    const Size pixels(static_cast<float>(width), static_cast<float>(height));
    // Compared with the size the stage already holds, so an unchanged frame costs only the query.
    // The stage goes first because the renderer takes the resolution it works out.
    if (pixels != stage_.resolution().frameSize()) {
        stage_.setFrameSize(pixels.width, pixels.height);
        renderer_->setResolution(stage_.resolution());
    }
}

void Application::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // The rest of the queue is still handled; the callers look at quitting_ once this
            // function returns.
            quitting_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            // Holding Escape or F11 acts once. The repeats fall through to queueGameInput, whose
            // fallback by key name ignores repeats as well.
            if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE) {
                stage_.queueInput(InputEvent::back());
            } else if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) {
                toggleFullScreen();
            } else {
                queueGameInput(event);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        default:
            queueGameInput(event);
            break;
        }
    }
}

void Application::queueGameInput(const SDL_Event& event) {
    // The translator has first choice. A fresh key press it does not take reaches the stage under
    // SDL's name for the key, such as "A" or "Space".
    if (const std::optional<InputEvent> input = input_.translate(event)) {
        stage_.queueInput(*input);
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        stage_.queueInput(InputEvent::key(SDL_GetKeyName(event.key.keysym.sym)));
    }
}

void Application::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        enterForeground();
        break;
    default:
        break;
    }
}

void Application::handleMouse(const SDL_Event& event) {
    // Motion events carry the state of all buttons, while button events name a single one, hence
    // the two tests. The mouse thus acts like one finger: moves count only while the left button
    // is held.
    if (event.type == SDL_MOUSEMOTION ? (event.motion.state & SDL_BUTTON_LMASK) == 0
                                      : event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    // Mouse positions are in window points; the stage works in drawn pixels (they differ on HiDPI).
    int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(&renderer_->target(), &pixelWidth, &pixelHeight);
    // In a window 800 points wide and 1600 pixels wide, x = 100 becomes 200. The max keeps a
    // window size of 0 from dividing by zero.
    const Vec2 pixel{static_cast<float>(x * pixelWidth) / static_cast<float>(std::max(windowWidth, 1)),
                     static_cast<float>(y * pixelHeight) / static_cast<float>(std::max(windowHeight, 1))};
    const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began
                             : event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended
                                                               : TouchPhase::Moved;
    stage_.queueWindowTouch(phase, pixel);
}

void Application::toggleFullScreen() {
    // The desktop flag includes SDL's plain full-screen bit, so a window in either mode counts as
    // full and is switched back.
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Application::enterBackground() {
    // One change of the window can bring several events, such as minimized and hidden. Only the
    // first gets past this check, so each stopFrames is matched by one startFrames.
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    stage_.stopFrames();
    if (AudioEngine* audio = AudioEngine::sharedIfOpen()) {
        audio->pauseAll();
    }
}

void Application::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    stage_.startFrames();
    // The engine is looked up anew rather than remembered from enterBackground, since audio may
    // have finished opening in between.
    if (AudioEngine* audio = AudioEngine::sharedIfOpen()) {
        audio->resumeAll();
    }
}

} // namespace engine
