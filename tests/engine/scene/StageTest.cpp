/*
 * Drives a Stage by hand, one sixtieth of a second per frame, and checks visible area, scene
 * changes, the order of work within a frame, input observation, stepping and drawing. Tests hand
 * the stage a scene or queue input, call runFrames, then compare counters or a log string that
 * callbacks wrote to. Queued input and faded scene changes take effect inside a frame, so the
 * expected values depend on how many frames have run. The main Scheduler, BackButton and KeyPress
 * are reached through static calls, and tests using them remove their own registrations.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Actions.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/KeyPress.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float frameSeconds = 1 / 60.0f;

class CountingScene : public Scene {
public:
    // Keeps a reference to the caller's string, which must outlive the scene because the
    // destructor still appends to it.
    CountingScene(std::string name, std::string& log) : log_(log) { setName(std::move(name)); }
    ~CountingScene() override { log_ += "~" + name() + " "; }
    void onEnter() override { log_ += "enter " + name() + " "; }
    void onExit() override { log_ += "exit " + name() + " "; }

private:
    std::string& log_;
};

// A scene that asks for `steps` steps of game time in every frame.
class FastScene : public Scene {
public:
    explicit FastScene(int steps) : steps_(steps) {}
    // With steps_ at 2 this is true after one step and false after two, so the frame stops at the
    // number asked for unless the stage's own limit comes first.
    bool wantsAnotherStep(int stepsRun) const override { return stepsRun < steps_; }

private:
    int steps_;
};

class StageTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, log before stage. Ending the stage in the destructor
    // body comes before both, while a scene that logs its exit or destruction still has a string
    // to write to.
    ~StageTest() override { stage.end(); }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            stage.runFrame(frameSeconds);
        }
    }
    Stage stage;
    std::string log;
};

} // namespace

TEST_F(StageTest, NoBorderVisibleAreaForCommonWindowShapes) {
    struct Case {
        Size window;
        Size visible;
        Vec2 origin;
    };
    // The larger of the two window-to-design ratios sets the scale, so the window is filled and
    // the excess is cropped equally on both sides. For 1024 x 768 that is 768 / 1080 = 0.711; 1024
    // / 0.711 shows 1440 of the 1920 points, and half of the missing 480 gives the origin 240.
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, {0, 0}},   // 16:9
        {{1024, 768}, {1440, 1080}, {240, 0}}, // 4:3: the sides are cropped
        {{2400, 1080}, {1920, 864}, {0, 108}}, // 20:9: top and bottom are cropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        stage.setFrameSize(c.window.width, c.window.height);
        EXPECT_NEAR(stage.visibleSize().width, c.visible.width, 1e-2f);
        EXPECT_NEAR(stage.visibleSize().height, c.visible.height, 1e-2f);
        EXPECT_NEAR(stage.visibleOrigin().x, c.origin.x, 1e-2f);
        EXPECT_NEAR(stage.visibleOrigin().y, c.origin.y, 1e-2f);
        // The window's top-left pixel is the visible area's top-left corner, and back.
        const Vec2 topLeft = stage.resolution().windowToDesign({0, 0});
        EXPECT_NEAR(topLeft.x, c.origin.x, 1e-2f);
        // Design y grows upwards while window y grows downwards, so the top edge is the origin
        // plus the visible height.
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-2f);
        // A pixel away from the corners and the axes shows that the two conversions are inverses
        // in scale, offset and flip.
        const Vec2 pixel = stage.resolution().designToWindow(stage.resolution().windowToDesign({17, 33}));
        EXPECT_NEAR(pixel.x, 17, 1e-2f);
        EXPECT_NEAR(pixel.y, 33, 1e-2f);
    }
}

TEST_F(StageTest, FadeReplacesTheSceneOnceHalfwayThrough) {
    stage.runWithScene(std::make_unique<CountingScene>("menu", log));
    stage.replaceScene(std::make_unique<CountingScene>("map", log), 0.5f);
    // The 0.5 s fade lasts 30 frames, so frame 14 is the last one before the midpoint.
    runFrames(14);
    EXPECT_EQ(stage.runningScene()->name(), "menu");
    runFrames(1); // 0.25 s: halfway
    EXPECT_EQ(stage.runningScene()->name(), "map");
    // The old scene exits before the new one enters and is destroyed only after that. The same
    // string is compared again after the fade to show that finishing it repeats none of these
    // calls.
    EXPECT_EQ(log, "enter menu exit menu enter map ~menu ");
    EXPECT_TRUE(stage.isInTransition());
    runFrames(15);
    EXPECT_FALSE(stage.isInTransition());
    runFrames(30);
    EXPECT_EQ(log, "enter menu exit menu enter map ~menu ");
}

TEST_F(StageTest, ASecondRequestBeforeTheChangeTakesThePlaceOfTheFirst) {
    stage.runWithScene(std::make_unique<CountingScene>("menu", log));
    stage.replaceScene(std::make_unique<CountingScene>("map", log), 0.5f);
    // Five frames are well short of the midpoint, so map is still waiting and menu is still
    // running.
    runFrames(5);
    stage.replaceScene(std::make_unique<CountingScene>("shop", log), 0.5f);
    runFrames(40);
    EXPECT_EQ(stage.runningScene()->name(), "shop");
    // The replaced request destroys map without entering it, hence "~map" with no enter or exit.
    // The 40 frames leave room for a whole 30-frame fade to shop.
    EXPECT_EQ(log, "enter menu ~map exit menu enter shop ~menu ");
}

TEST_F(StageTest, ReplacingWithoutFadeHappensInTheSameFrame) {
    stage.runWithScene(std::make_unique<CountingScene>("menu", log));
    // A duration of 0 skips the transition, but the test still runs one frame before it looks for
    // the new scene.
    stage.replaceScene(std::make_unique<CountingScene>("map", log), 0);
    runFrames(1);
    EXPECT_EQ(stage.runningScene()->name(), "map");
    EXPECT_FALSE(stage.isInTransition());
}

TEST_F(StageTest, FrameRunsTouchesThenSchedulerThenActions) {
    stage.setFrameSize(1280, 720);
    stage.runWithScene(std::make_unique<Scene>());
    Scene& scene = *stage.runningScene();
    std::string order;
    Vec2 touchedAt;
    scene.addTouchListener({[&](const Touch& touch) {
                                order += "touch ";
                                touchedAt = touch.location;
                                return true;
                            },
                            {},
                            {},
                            {}});
    // An interval of 0 makes the callback due in every frame, so a single frame is enough to see
    // its place in the order.
    scene.schedule("tick", 0, [&](float) { order += "scheduler "; });
    scene.runAction(actions::repeatForever(actions::callFunc([&] { order += "action "; })));
    // Drops anything the setup calls may have written, leaving only what the frame itself does.
    order.clear();
    stage.queueWindowTouch(TouchPhase::Began, {10, 10});
    runFrames(1);
    EXPECT_EQ(order, "touch scheduler action ");
    // Window pixels (top-left origin) became design points: 1280 × 720 shows the whole design area.
    EXPECT_NEAR(touchedAt.x, 15, 1e-3f);
    // At 1280 x 720 one pixel is 1.5 design points: 10 pixels from the left is 15, and 10 from the
    // top is 1080 - 15 = 1065.
    EXPECT_NEAR(touchedAt.y, 1065, 1e-3f);
}

// What a recording sees and a replay gives back: the platform's input of each frame (touches in design
// points, Back, keys), and touches a program dispatched itself, each with its frame number.
class InputLog : public InputObserver {
public:
    // Logs the inputs before replacing them, so the log shows what the player did even during a
    // replay. The list is changed in place, and the stage goes on with whatever it holds on
    // return. The replacement is copied, not consumed, so it would apply again in each later frame
    // until reset.
    void frameInputs(std::int64_t frame, std::vector<InputEvent>& inputs) override {
        for (const InputEvent& input : inputs) {
            log += std::to_string(frame) + (input.kind == InputEvent::Kind::Touch  ? " touch "
                                            : input.kind == InputEvent::Kind::Back ? " back "
                                                                                   : " key ");
        }
        if (replacement) {
            inputs = *replacement;
        }
    }
    // Only told about the touch and unable to change it. The x coordinate is cut to a whole number
    // to keep the log easy to compare.
    void injectedTouch(std::int64_t frame, TouchPhase, Vec2 point) override {
        log += std::to_string(frame) + " injected " + std::to_string(static_cast<int>(point.x)) + " ";
    }
    std::string log;
    std::optional<std::vector<InputEvent>> replacement;
};

TEST_F(StageTest, EveryInputPassesTheObserverWithItsFrameAndAReplayReplacesIt) {
    stage.setFrameSize(1280, 720);
    stage.runWithScene(std::make_unique<Scene>());
    std::vector<Vec2> touches;
    stage.runningScene()->addTouchListener({[&](const Touch& touch) {
                                                touches.push_back(touch.location);
                                                return true;
                                            },
                                            {},
                                            [&](const Touch& touch) { touches.push_back(touch.location); },
                                            {}});
    int backPresses = 0;
    BackButton::addListener(this, [&] { ++backPresses; });
    int keyPresses = 0;
    KeyPress::addListener(this, "F", [&] { ++keyPresses; });
    InputLog observer;
    stage.setInputObserver(&observer);

    // Frame numbers start at 0, so two empty frames make the next one number 2. They also show
    // that a frame without input adds nothing to the log.
    runFrames(2);
    stage.queueWindowTouch(TouchPhase::Began, {10, 10});
    stage.queueInput(InputEvent::back());
    stage.queueInput(InputEvent::key("F"));
    runFrames(1);
    // Sent between frames, this touch counts towards the coming frame 3. It skips frameInputs and
    // reaches the observer through injectedTouch, and its point is already in design points.
    stage.dispatchTouch(TouchPhase::Ended, {300, 400});
    EXPECT_EQ(observer.log, "2 touch 2 back 2 key 3 injected 300 ");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NEAR(touches[0].x, 15, 1e-3f);
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(keyPresses, 1);

    // A replay: the player's own input of the frame gives way to the recorded one.
    observer.replacement = {InputEvent::back(), InputEvent::touch(TouchPhase::Began, {500, 600})};
    stage.queueWindowTouch(TouchPhase::Began, {10, 10});
    runFrames(1);
    // The observer and both listeners refer to locals of this test, so they are detached while
    // those locals still exist.
    stage.setInputObserver(nullptr);
    BackButton::removeListener(this);
    KeyPress::removeListener(this);
    EXPECT_EQ(backPresses, 2);
    ASSERT_EQ(touches.size(), 3u);
    // Matches exactly because recorded touches are not converted from window pixels again; the
    // queued touch at (10, 10) never reaches the listener.
    EXPECT_EQ(touches[2], (Vec2{500, 600}));
    EXPECT_EQ(stage.frameNumber(), 4);
}

TEST_F(StageTest, StoppedFramesRunNothing) {
    stage.runWithScene(std::make_unique<Scene>());
    int ticks = 0;
    // The interval is shorter than a frame, so a single running frame is enough for one tick.
    stage.runningScene()->schedule("tick", 0.01f, [&](float) { ++ticks; });
    stage.stopFrames();
    runFrames(10);
    EXPECT_EQ(ticks, 0);
    stage.startFrames();
    runFrames(1);
    // One tick, not a burst: the time of the ten stopped frames is not made up afterwards.
    EXPECT_EQ(ticks, 1);
}

TEST_F(StageTest, AFastSceneGetsItsStepsOfGameTimeEachFrameAndTheWallClockOneStep) {
    struct Case {
        int asked;
        int run;
    };
    // The last case asks for three steps more than the limit and must get exactly the limit.
    for (const Case c :
         {Case{1, 1}, Case{2, 2}, Case{Stage::maxStepsPerFrame + 3, Stage::maxStepsPerFrame}}) {
        SCOPED_TRACE(c.asked);
        stage.runWithScene(std::make_unique<FastScene>(c.asked));
        runFrames(1); // the scene comes in
        // Fetched after the frame, because on later rounds the previous scene is still the running
        // one until then.
        Scene& scene = *stage.runningScene();
        int gameSteps = 0, wallSteps = 0, actionSteps = 0;
        scene.schedule("game", 0.01f, [&](float) { ++gameSteps; });
        // The main scheduler outlives this loop, so the entry is removed with the same name and
        // owner key before wallSteps goes out of scope.
        Scheduler::main().schedule(
            "wall", &wallSteps, 0.01f, [&](float) { ++wallSteps; }, Scheduler::Clock::wall);
        scene.runAction(actions::repeatForever(actions::callFunc([&] { ++actionSteps; })));
        runFrames(60);
        Scheduler::main().unschedule("wall", &wallSteps);
        // The counters go with this round; the scene stays until the next one comes in.
        scene.unschedule("game");
        scene.stopAllActions();
        // Sixty frames are one second, which holds 100 intervals of 0.01 s per step; several ticks
        // can fall into one step. The action runs once per step instead, giving 60. With two steps
        // a frame these become 200 and 120, while the wall clock stays at 100.
        EXPECT_EQ(gameSteps, 100 * c.run);
        EXPECT_EQ(actionSteps, 60 * c.run);
        EXPECT_EQ(wallSteps, 100);
    }
}

TEST_F(StageTest, DrawListFollowsZOrderAndSkipsHiddenSubtrees) {
    stage.runWithScene(std::make_unique<Scene>());
    Scene& scene = *stage.runningScene();
    class Box : public Node {
    protected:
        void draw(DrawList& list, const AffineTransform& world, float opacity) const override {
            // Using the node's name as the texture puts each box in a batch of its own, so the
            // batch order spells out the drawing order.
            list.addQuad(name(), BlendMode::Alpha, world, {0, 0, 10, 10}, {0, 0, 1, 1},
                         {255, 255, 255, static_cast<std::uint8_t>(opacity * 255)});
        }
    };
    auto box = [](const char* name, int z) {
        auto node = std::make_unique<Box>();
        node->setName(name);
        node->setLocalZOrder(z);
        return node;
    };
    Node* parent = scene.addChild(box("parent", 0));
    // Added in the opposite order to their z values, so insertion order alone could not pass. A
    // negative z draws a child before its parent.
    parent->addChild(box("front", 1));
    parent->addChild(box("back", -1));
    // Zero opacity does not remove a node from the list, unlike setVisible(false): all three boxes
    // are still expected below.
    parent->setOpacity(0);
    scene.addChild(box("hidden", 2))->setVisible(false);

    DrawList list;
    stage.collectDrawList(list);
    std::string order;
    for (const DrawBatch& batch : list.batches()) {
        order += batch.texture + " ";
    }
    EXPECT_EQ(order, "back parent front ");
    EXPECT_EQ(list.batches()[2].vertices[0].color.a, 0); // opacity cascades
}
