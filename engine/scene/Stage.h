#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/DesignResolution.h"
#include "engine/scene/InputEvent.h"
#include "engine/scene/TouchDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DrawList;
class Scene;

// The running stage: owns the running scene and the scene fading in or out, runs frames, routes
// touches and hands the frame's drawing to the renderer. Main thread only.
//
// One frame, `runFrame(dt)`, in this order:
//   1. input queued by the platform since the last frame, in arrival order (shown to the input
//      observer first: every input the game takes from a player passes here);
//   2. Scheduler::main().update(dt): per-frame updates (Node::update), then keyed callbacks;
//   3. ActionManager::main().update(dt): every running action;
//   (while the running scene wants another step of game time, 2 and 3 again with
//   Scheduler::main().runExtraStep(dt): the same dt, the game's clock only;)
//   4. the scene transition advances, and a requested scene change takes place;
//   5. nodes removed during the frame are freed.
// While frames are stopped (the application is in the background) runFrame does nothing. The stage
// drives Scheduler::main() itself: no FrameDriver runs on it as well.
class Stage {
public:
    static Stage& shared();

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // --- scenes -----------------------------------------------------------------------------------
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene in step 4 of a frame: at once when `fadeSeconds` is 0, otherwise
    // through black (the old scene fades out for half the time, the new one in for the other half;
    // the change happens halfway). A request made while a change is pending takes the place of the
    // scene still waiting; each scene is entered and left exactly once.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds);
    Scene* runningScene() const { return running_.get(); }
    bool isInTransition() const { return transition_.active; }
    // Ends every scene (shutdown, tests); removed nodes are freed. The platform calls it before the
    // game's singletons go, so that no scene outlives what it uses.
    void end();

    // --- window and design area -------------------------------------------------------------------
    void setFrameSize(float widthPixels, float heightPixels);
    const DesignResolution& resolution() const { return resolution_; }
    Size visibleSize() const { return resolution_.visibleSize(); }
    Vec2 visibleOrigin() const { return resolution_.visibleOrigin(); }

    // --- frames -----------------------------------------------------------------------------------
    void runFrame(float dt);
    void stopFrames() { framesRunning_ = false; }
    void startFrames() { framesRunning_ = true; }
    bool areFramesRunning() const { return framesRunning_; }
    static constexpr int maxStepsPerFrame = 4;
    // Frames run so far: during a frame, its number from 0.
    std::int64_t frameNumber() const { return frameNumber_; }

    // --- input ------------------------------------------------------------------------------------
    // From the platform (touches in window pixels); delivered in step 1 of the next frame: a touch to
    // the scene, Back to the BackButton, a key to its KeyPress listener, an action to the action
    // handler.
    void queueInput(const InputEvent& input);
    void queueWindowTouch(TouchPhase phase, Vec2 pixel) { queueInput(InputEvent::touch(phase, pixel)); }
    // At once, in design points (the harness, the autoplayers). Ignored during a scene transition.
    void dispatchTouch(TouchPhase phase, Vec2 designPoint);
    TouchDispatcher& touchDispatcher() { return touches_; }
    // Sees (and may replace) each frame's input; empty: none. Not owned.
    void setInputObserver(InputObserver* observer) { inputObserver_ = observer; }
    // Where actions go (the platform sets it); empty: nowhere.
    void setActionHandler(std::function<void(const InputEvent&)> handler) {
        actionHandler_ = std::move(handler);
    }

    // --- drawing ----------------------------------------------------------------------------------
    // Appends the frame in design points: the running scene, and the fade's black cover.
    void collectDrawList(DrawList& list) const;

private:
    struct Transition {
        bool active = false;
        float duration = 0;
        float elapsed = 0;
        std::unique_ptr<Scene> incoming;
    };

    void deliverInput();
    void deliverTouch(TouchPhase phase, Vec2 designPoint);
    void advanceTransition(float dt);
    void swapInIncoming();
    void leave(std::unique_ptr<Scene> scene);
    float coverOpacity() const;

    DesignResolution resolution_;
    TouchDispatcher touches_;
    std::vector<InputEvent> queuedInput_;
    InputObserver* inputObserver_ = nullptr;
    std::function<void(const InputEvent&)> actionHandler_;
    std::int64_t frameNumber_ = 0;
    std::unique_ptr<Scene> running_;
    Transition transition_;
    bool framesRunning_ = true;
};

} // namespace engine
