#pragma once

#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/testing/HarnessError.h"

#include <memory>
#include <string>

namespace engine {

// Plays scenes headless in tests, on the shared stage, with fixed frames of 1/60 s, a fake wall clock
// and a temporary settings store, both installed for the harness's lifetime; layouts are read in strict
// mode and the window is 1920 × 1080. Controls are found by name breadth-first from the running scene,
// as the game's findNodeByName finds them; touches go through the stage's real dispatch. One harness
// at a time; it ends every scene when it goes.
class SceneHarness {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    SceneHarness();
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    // Makes `scene` the running scene at once and hands back a plain pointer to it.
    template <class T> T* start(std::unique_ptr<T> scene) {
        T* raw = scene.get();
        Stage::shared().runWithScene(std::move(scene));
        return raw;
    }
    Scene& scene() const;

    void stepFrames(int count);
    // As many whole frames as fit in `seconds` (0.5 s: 30 frames).
    void stepSeconds(float seconds);

    Node* tryFind(const std::string& name) const;
    // Raises HarnessError when there is no such control.
    Node& find(const std::string& name) const;
    template <class T> T& findAs(const std::string& name) const {
        auto* control = dynamic_cast<T*>(&find(name));
        if (control == nullptr) {
            throw HarnessError("'" + name + "' is not of the expected kind");
        }
        return *control;
    }

    // A touch that begins and ends at the centre of the control's world box (no frame runs).
    void tap(const std::string& name);
    void tapAt(Vec2 designPoint);
    // A touch from the control's centre moved by `offset` over `frames` frames, one move per frame,
    // then ended there.
    void drag(const std::string& name, Vec2 offset, int frames = 10);
    void dragAt(Vec2 from, Vec2 to, int frames = 10);

    // A text label's text or a button's title.
    std::string text(const std::string& name) const;
    // A loading bar's percent.
    float percent(const std::string& name) const;
    // The control and all its ancestors are visible.
    bool isVisible(const std::string& name) const;
    Vec2 centreOf(const std::string& name) const;

    FakeWallClock& clock() { return *clock_; }
    SettingsStore& settings() { return settings_.store(); }
    TemporarySettingsStore& settingsFiles() { return settings_; }

private:
    std::shared_ptr<FakeWallClock> clock_;
    TemporarySettingsStore settings_;
    bool wasStrict_;
};

} // namespace engine
