#include "engine/scene/Stage.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/KeyPress.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

Stage& Stage::shared() {
    static Stage instance;
    return instance;
}

Stage::Stage() {
    // Built first, so they outlive the stage's scenes when the process ends.
    Scheduler::main();
    ActionManager::main();
}

Stage::~Stage() {
    end();
}

// The first scene is entered at once. If one is already running, the request becomes a replacement
// without a fade, carried out in a later transition step.
void Stage::runWithScene(std::unique_ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene), 0);
        return;
    }
    running_ = std::move(scene);
    if (running_) {
        running_->onEnter();
    }
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) {
        return;
    }
    // An active transition without an incoming scene has already made its swap, so a new request
    // needs a fresh fade. Before the swap, a request only exchanges the waiting scene and keeps
    // the duration and elapsed time of the fade under way.
    const bool pastHalfway = transition_.active && !transition_.incoming;
    Node::discard(std::move(transition_.incoming)); // never shown: neither entered nor left
    transition_.incoming = std::move(scene);
    if (!transition_.active || pastHalfway) {
        transition_.active = true;
        transition_.duration = std::max(0.0f, fadeSeconds);
        transition_.elapsed = 0;
    }
}

void Stage::end() {
    touches_.cancelAll();
    queuedInput_.clear();
    if (transition_.incoming) {
        transition_.incoming.reset();
    }
    transition_ = {};
    if (running_) {
        running_->onExit();
        running_.reset();
    }
    Node::releaseRemovedNodes();
}

void Stage::setFrameSize(float widthPixels, float heightPixels) {
    resolution_.setFrameSize({widthPixels, heightPixels});
}

void Stage::runFrame(float dt) {
    if (!framesRunning_) {
        return;
    }
    deliverInput();
    Scheduler::main().update(dt);
    ActionManager::main().update(dt);
    for (int steps = 1; steps < maxStepsPerFrame && running_ && running_->wantsAnotherStep(steps); ++steps) {
        Scheduler::main().runExtraStep(dt);
        ActionManager::main().update(dt);
    }
    advanceTransition(dt);
    Node::releaseRemovedNodes();
    ++frameNumber_;
}

void Stage::queueInput(const InputEvent& input) {
    queuedInput_.push_back(input);
}

void Stage::deliverInput() {
    std::vector<InputEvent> inputs = std::move(queuedInput_);
    queuedInput_.clear();
    for (InputEvent& input : inputs) {
        if (input.kind == InputEvent::Kind::Touch) {
            input.point = resolution_.windowToDesign(input.point);
        }
    }
    if (inputObserver_ != nullptr) {
        inputObserver_->frameInputs(frameNumber_, inputs);
    }
    for (const InputEvent& input : inputs) {
        switch (input.kind) {
        case InputEvent::Kind::Touch:
            deliverTouch(input.phase, input.point);
            break;
        case InputEvent::Kind::Back:
            BackButton::press();
            break;
        case InputEvent::Kind::Key:
            KeyPress::press(input.keyName);
            break;
        case InputEvent::Kind::Action:
            if (actionHandler_) {
                actionHandler_(input);
            }
            break;
        }
    }
}

void Stage::dispatchTouch(TouchPhase phase, Vec2 designPoint) {
    if (inputObserver_ != nullptr) {
        inputObserver_->injectedTouch(frameNumber_, phase, designPoint);
    }
    deliverTouch(phase, designPoint);
}

void Stage::deliverTouch(TouchPhase phase, Vec2 designPoint) {
    if (!running_ || transition_.active) {
        return;
    }
    touches_.dispatch(phase, designPoint, *running_);
}

void Stage::advanceTransition(float dt) {
    if (!transition_.active) {
        return;
    }
    transition_.elapsed += dt;
    const float halfway = transition_.duration / 2;
    // The small tolerance absorbs rounding in the summed frame times. A fade of 1 s swaps at 0.5 s
    // and ends at 1 s; with duration 0 both conditions hold in the same frame.
    if (transition_.incoming && transition_.elapsed + 1e-6f >= halfway) {
        swapInIncoming();
    }
    if (!transition_.incoming && transition_.elapsed + 1e-6f >= transition_.duration) {
        transition_ = {};
    }
}

void Stage::swapInIncoming() {
    touches_.cancelAll();
    leave(std::move(running_));
    running_ = std::move(transition_.incoming);
    // running_ is set and incoming is empty by now, so onEnter() may itself call replaceScene(),
    // which then starts a new transition.
    running_->onEnter();
}

void Stage::leave(std::unique_ptr<Scene> scene) {
    if (!scene) {
        return;
    }
    scene->onExit();
    // Freed with the other removed nodes at the end of the frame: the request may come from one of
    // the scene's own callbacks.
    Node::discard(std::move(scene));
}

float Stage::coverOpacity() const {
    if (!transition_.active || transition_.duration <= 0) {
        return 0;
    }
    const float halfway = transition_.duration / 2;
    // For a fade of 1 s, the cover is 0.25 / 0.5 = 0.5 at 0.25 s, full at the swap, and (1 - 0.75)
    // / 0.5 = 0.5 again at 0.75 s.
    const float t = transition_.incoming ? transition_.elapsed / halfway
                                         : (transition_.duration - transition_.elapsed) / halfway;
    return std::clamp(t, 0.0f, 1.0f);
}

void Stage::collectDrawList(DrawList& list) const {
    if (running_) {
        running_->visit(list, list.viewTransform(), 1.0f);
    }
    // Added after the scene so that it lies on top. A cover of 0.5 gives an alpha of 128.
    const float cover = coverOpacity();
    if (cover > 0) {
        const Size design = DesignResolution::designSize;
        list.addQuad("", BlendMode::Alpha, list.viewTransform(), {0, 0, design.width, design.height},
                     {0, 0, 1, 1}, {0, 0, 0, static_cast<std::uint8_t>(std::lround(cover * 255))});
    }
}

} // namespace engine
