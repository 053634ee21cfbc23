#pragma once

#include "engine/platform/ApplicationOptions.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/InputTranslator.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/DrawList.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

namespace engine {

class Scene;
class Stage;

// The desktop shell: a window (or, headless, an offscreen frame) with the design area drawn on it,
// frames at 1/60 s, the sound device, and input:
// - minimising or hiding the window sends the game to the background (frames stop, audio pauses);
//   restoring it brings it back;
// - the left mouse button is the finger, Esc the phone's back button (BackButton), F11 toggles full
//   screen; other keys and game controllers by InputTranslator's bindings, to InputRouter.
// Headless, frames are a fixed 1/60 s, paced to real time unless `fast`. On the web page the browser
// calls each frame (its animation frame) and the window is the page's canvas.
class Application {
public:
    Application(ApplicationOptions options, Stage& stage);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Calls `launch` (which runs the first scene), then runs frames until the window is closed or
    // the frame count is reached. Returns the process's exit status. On the web page it returns at
    // once and the browser calls the frames from then on: the application (and whatever its frames
    // use) must then live as long as the page.
    int run(const std::function<void()>& launch);
    void quit() { quitting_ = true; }

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    std::int64_t frameCount() const { return frameCount_; }
    Renderer& renderer() { return *renderer_; }
    // Empty when headless.
    SDL_Window* window() const { return window_.get(); }

private:
    void openWindow();
    void startAudio();
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    // Keys and controller buttons bound to the game's actions go to the stage with the touches as
    // actions, other keys by name.
    void queueGameInput(const SDL_Event& event);
    void toggleFullScreen();
    void followFrameSize();
    // One frame: async pictures, the stage, drawing when it is looked at; the screenshot on the last one.
    void runFrame(float dt);
    void drawFrame();
    bool isLastFrame() const;
    bool isUnwatched() const; // no frame is drawn but a screenshot's
    bool isLookedAt() const;
    // The browser's frames: run() hands the loop over to the browser.
    void runInBrowser();
    void browserFrame();
    void endInBrowser();

    ApplicationOptions options_;
    Stage& stage_;
    MediaLibraries libraries_;
    InputTranslator input_;
    std::future<void> audioOpening_; // the sound device's opening (its thread is joined when this goes)
    WindowPtr window_;
    RendererPtr windowRenderer_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<Renderer> renderer_;
    DrawList drawList_;
    FramePacer pacer_;
    double lastBrowserFrame_ = 0;      // milliseconds, the browser's clock
    const Scene* lastScene_ = nullptr; // the one the page was told of
    std::int64_t frameCount_ = 0;
    bool inBackground_ = false;
    bool quitting_ = false;
    int exitStatus_ = 0;
};

} // namespace engine
