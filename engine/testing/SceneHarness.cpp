/*
 * Drives the shared stage from a test: the constructor swaps in a controlled environment, the
 * destructor puts it back, and between them frames run only when a step or drag asks for them.
 * Controls are looked up by name in the running scene, and taps and drags turn them into touch
 * points for the stage. Failed lookups surface as HarnessError.
 */
#include "engine/testing/SceneHarness.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The strict setting is saved in the initializer list, before the body overwrites it.
SceneHarness::SceneHarness()
    : clock_(std::make_shared<FakeWallClock>()), wasStrict_(LayoutReader::isStrict()) {
    Stage& stage = Stage::shared();
    stage.end();
    stage.startFrames();
    stage.setFrameSize(DesignResolution::designSize.width, DesignResolution::designSize.height);
    WallClock::install(clock_);
    LayoutReader::setStrict(true);
}

// Scenes end first, while the fake clock, strict mode and the temporary settings are still in
// place; `settings_` goes only after this body.
SceneHarness::~SceneHarness() {
    Stage::shared().end();
    LayoutReader::setStrict(wasStrict_);
    WallClock::install(nullptr);
}

Scene& SceneHarness::scene() const {
    Scene* scene = Stage::shared().runningScene();
    if (scene == nullptr) {
        throw HarnessError("no scene is running");
    }
    return *scene;
}

void SceneHarness::stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Stage::shared().runFrame(frameSeconds);
    }
}

void SceneHarness::stepSeconds(float seconds) {
    // The tolerance keeps 0.5 s at 30 frames despite the rounding of the product.
    stepFrames(static_cast<int>(std::floor(seconds / frameSeconds + 1e-3f)));
}

// Null means no such control; with no running scene it still throws, through scene().
Node* SceneHarness::tryFind(const std::string& name) const {
    return scene().findDescendantByName(name);
}

Node& SceneHarness::find(const std::string& name) const {
    Node* node = tryFind(name);
    if (node == nullptr) {
        throw HarnessError("no control named '" + name + "' in the running scene");
    }
    return *node;
}

Vec2 SceneHarness::centreOf(const std::string& name) const {
    const Rect box = find(name).worldBoundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

void SceneHarness::tap(const std::string& name) {
    tapAt(centreOf(name));
}

// Both phases go out back to back, so no frame ever runs with the touch held.
void SceneHarness::tapAt(Vec2 designPoint) {
    Stage::shared().dispatchTouch(TouchPhase::Began, designPoint);
    Stage::shared().dispatchTouch(TouchPhase::Ended, designPoint);
}

// The start is measured once, so a control that follows the touch does not bend the path.
void SceneHarness::drag(const std::string& name, Vec2 offset, int frames) {
    const Vec2 from = centreOf(name);
    dragAt(from, from + offset, frames);
}

void SceneHarness::dragAt(Vec2 from, Vec2 to, int frames) {
    Stage::shared().dispatchTouch(TouchPhase::Began, from);
    // Zero or negative `frames` still gives one move and one frame, and avoids dividing by zero.
    // The last step has factor 1 and lands on `to`: 100 units over 4 frames go 25, 50, 75, 100.
    const int steps = std::max(1, frames);
    for (int i = 1; i <= steps; ++i) {
        Stage::shared().dispatchTouch(TouchPhase::Moved,
                                      from + (to - from) * (static_cast<float>(i) / steps));
        stepFrames(1);
    }
    Stage::shared().dispatchTouch(TouchPhase::Ended, to);
}

std::string SceneHarness::text(const std::string& name) const {
    Node& node = find(name);
    if (auto* label = dynamic_cast<TextLabel*>(&node)) {
        return label->text();
    }
    if (auto* button = dynamic_cast<Button*>(&node)) {
        return button->titleText();
    }
    throw HarnessError("'" + name + "' shows no text");
}

float SceneHarness::percent(const std::string& name) const {
    return findAs<LoadingBar>(name).percent();
}

bool SceneHarness::isVisible(const std::string& name) const {
    return find(name).isVisibleInTree();
}

} // namespace engine
