/*
 * Puts buttons, scroll views, labels and loading bars through touches and frames, and checks click
 * counters, positions and draw lists. Nothing is rendered: what a widget shows is read from the
 * batches and commands it adds to a DrawList. The tests use the shared stage, so the fixture gives
 * each one an empty scene and ends it afterwards. Widgets that take touches are added to that
 * scene first, and a later sibling lies in front of an earlier one.
 */
#include "engine/scene/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float frameSeconds = 1 / 60.0f;

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { stage.runWithScene(std::make_unique<Scene>()); }
    ~WidgetTest() override { stage.end(); }

    Scene& scene() { return *stage.runningScene(); }
    void touch(TouchPhase phase, Vec2 point) { stage.dispatchTouch(phase, point); }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            stage.runFrame(frameSeconds);
        }
    }
    // A button of 100 × 50 with its bottom-left corner at `corner`.
    Button* addButton(Node& parent, Vec2 corner, int& clicks) {
        // The parent owns the button; the pointer returned is for the test's use. The counter is
        // held by reference, so touches may be sent only while the test's variable lives.
        auto button = std::make_unique<Button>();
        button->setContentSize({100, 50});
        button->setPosition(corner);
        button->setClickCallback([&clicks] { ++clicks; });
        return parent.addChild(std::move(button));
    }

    // Initialised before the constructor body, which already runs a scene on it.
    Stage& stage = Stage::shared();
};

} // namespace

TEST_F(WidgetTest, ButtonActsOnTouchEndInsideOnly) {
    int clicks = 0;
    Button* button = addButton(scene(), {100, 100}, clicks);
    // The button spans x 100 to 200 and y 100 to 150, so this point is inside it.
    touch(TouchPhase::Began, {150, 120});
    EXPECT_EQ(clicks, 0); // not on the beginning
    EXPECT_TRUE(button->press().isPressed());
    touch(TouchPhase::Ended, {150, 120});
    EXPECT_EQ(clicks, 1);

    touch(TouchPhase::Began, {150, 120});
    touch(TouchPhase::Moved, {400, 400});
    touch(TouchPhase::Ended, {400, 400});
    EXPECT_EQ(clicks, 1); // ended outside

    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Ended, {150, 120});
    EXPECT_EQ(clicks, 1); // began outside
}

TEST_F(WidgetTest, DisabledHiddenAndCoveredButtonsDoNotAct) {
    int backClicks = 0;
    int frontClicks = 0;
    Button* back = addButton(scene(), {100, 100}, backClicks);
    // Overlaps the back button from x 120 to 200; the tap at x 150 falls on both, and this one,
    // added later, is in front.
    Button* front = addButton(scene(), {120, 100}, frontClicks);
    auto tap = [&] {
        touch(TouchPhase::Began, {150, 120});
        touch(TouchPhase::Ended, {150, 120});
    };
    tap();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0); // the front button swallowed the touch
    // A disabled button does not swallow the touch either, so the tap reaches the one behind it.
    front->setEnabled(false);
    tap();
    EXPECT_EQ(backClicks, 1);
    back->setVisible(false);
    // With the front disabled and the back hidden, neither count moves.
    tap();
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(WidgetTest, AClickMayRemoveTheButtonsOwnParent) {
    Node* popup = scene().addChild(std::make_unique<Node>());
    auto button = std::make_unique<Button>();
    button->setContentSize({100, 50});
    // Removes the node that owns the button while the button is still delivering its click, so the
    // touch handling must survive losing both.
    button->setClickCallback([popup] { popup->removeFromParent(); });
    popup->addChild(std::move(button));
    touch(TouchPhase::Began, {10, 10});
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(scene().childCount(), 0u);
    // A further frame shows that the stage no longer depends on the removed nodes.
    runFrames(1);
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsState) {
    // Visits the button on its own, without a stage, and names the texture of its first batch. A
    // red value below 255 in the first vertex means the picture was tinted darker. If nothing was
    // drawn, at(0) throws and the test fails.
    auto drawn = [](const Button& button) {
        DrawList list;
        button.visit(list, {}, 1);
        const DrawBatch& batch = list.batches().at(0);
        return batch.texture + (batch.vertices[0].color.r < 255 ? " darkened" : "");
    };
    Button full("n.png", "p.png", "d.png");
    Button plain("n.png");
    for (Button* button : {&full, &plain}) {
        button->setContentSize({100, 50});
    }
    EXPECT_EQ(drawn(full), "n.png");
    full.setHighlighted(true);
    EXPECT_EQ(drawn(full), "p.png");
    // The button is still highlighted here, so the disabled picture takes precedence over the
    // pressed one.
    full.setBright(false);
    EXPECT_EQ(drawn(full), "d.png");
    // Without a disabled picture of its own, the button falls back to the normal one, darkened.
    plain.setEnabled(false);
    EXPECT_EQ(drawn(plain), "n.png darkened");

    // Held down: pressed while the finger is on it.
    int clicks = 0;
    Button* held = addButton(scene(), {0, 0}, clicks);
    held->setPictures("n.png", "p.png", "");
    held->setContentSize({100, 50});
    touch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(drawn(*held), "p.png");
    touch(TouchPhase::Moved, {300, 300});
    EXPECT_EQ(drawn(*held), "n.png");
    // Ends the touch without a click, so that no open touch is left on the shared stage.
    touch(TouchPhase::Cancelled, {300, 300});
}

TEST_F(WidgetTest, ScrollViewClipsItsContent) {
    auto scroll = std::make_unique<ScrollView>();
    scroll->setContentSize({400, 200});
    scroll->setPosition(100, 50);
    scroll->addChild(std::make_unique<TextLabel>("inside"));
    scene().addChild(std::move(scroll));
    DrawList list;
    stage.collectDrawList(list);
    std::vector<DrawList::Command::Kind> kinds;
    for (const auto& command : list.commands()) {
        kinds.push_back(command.kind);
    }
    using K = DrawList::Command::Kind;
    // The text must come between the two clip commands, or it would be drawn outside the view's
    // bounds.
    EXPECT_EQ(kinds, (std::vector<K>{K::PushClip, K::Text, K::PopClip}));
    // The clip is the view's own rectangle in stage coordinates, whatever the size of its content.
    EXPECT_EQ(list.clips().at(0).origin, (Vec2{100, 50}));
    EXPECT_EQ(list.clips().at(0).size, (Size{400, 200}));
}

TEST_F(WidgetTest, LabelSizeFollowsItsText) {
    TextLabel label("1234", 20);
    const Size four = label.contentSize();
    // A width of zero would satisfy the ratios below without proving anything.
    EXPECT_GT(four.width, 0);
    label.setText("12345678");
    EXPECT_FLOAT_EQ(label.contentSize().width, 2 * four.width);
    label.setText("яблоко"); // six code points, twelve bytes
    // The width goes by code points: 6 / 4 = 1.5 times the four digits. Counting bytes would give
    // 12 / 4 = 3 times.
    EXPECT_FLOAT_EQ(label.contentSize().width, 1.5f * four.width);
    label.setText("");
    EXPECT_EQ(label.contentSize(), (Size{0, 0}));
}

TEST_F(WidgetTest, LoadingBarDrawsItsPercentFromTheChosenSide) {
    LoadingBar bar;
    bar.setContentSize({200, 10});
    // Values above 100 are clamped, not refused.
    bar.setPercent(130);
    EXPECT_EQ(bar.percent(), 100);
    bar.setPercent(25);
    auto drawnSpan = [&bar] {
        DrawList list;
        bar.visit(list, {}, 1);
        const auto& vertices = list.batches().at(0).vertices;
        // The first two vertices differ in x and give the left and right ends of the drawn part.
        return std::vector<float>{vertices[0].position.x, vertices[1].position.x};
    };
    // 25 percent of 200 is 50, measured from the left edge.
    EXPECT_EQ(drawnSpan(), (std::vector<float>{0, 50}));
    bar.setDirection(LoadingBar::Direction::RightToLeft);
    // The same 50 units now end at the right edge, so they begin at 200 - 50 = 150.
    EXPECT_EQ(drawnSpan(), (std::vector<float>{150, 200}));
}

TEST_F(WidgetTest, ScrollViewDragTakesTheTouchFromAButtonAndGlides) {
    auto scroll = std::make_unique<ScrollView>();
    scroll->setDirection(ScrollView::Direction::Horizontal);
    scroll->setContentSize({400, 200});
    scroll->setInnerContainerSize({2000, 0});
    ScrollView* view = scene().addChild(std::move(scroll));
    // The inner container is never smaller than the view: the height of 0 was raised to 200.
    EXPECT_EQ(view->innerContainerSize(), (Size{2000, 200}));
    int clicks = 0;
    addButton(*view, {10, 10}, clicks);

    touch(TouchPhase::Began, {50, 30});
    // Ten moves of 20 take the finger from x 50 to -150, so the content follows by -200. A frame
    // between moves lets time pass, from which a speed can be told.
    for (int step = 1; step <= 10; ++step) {
        touch(TouchPhase::Moved, {50 - 20.0f * step, 30});
        runFrames(1);
    }
    touch(TouchPhase::Ended, {-150, 30});
    // The touch began on the button, but the drag took it over, so its end is no click.
    EXPECT_EQ(clicks, 0);
    const float released = view->innerContainerPosition().x;
    EXPECT_NEAR(released, -200, 1e-3f);
    EXPECT_EQ(view->scrollState(), ScrollBehaviour::State::Gliding);
    // Two seconds are enough for the glide to die out.
    runFrames(120);
    EXPECT_LT(view->innerContainerPosition().x, released); // inertia carried it on
    EXPECT_EQ(view->scrollState(), ScrollBehaviour::State::Idle);
    EXPECT_EQ(view->innerContainerPosition().y, 0);

    // A tap still reaches the button, where it now is.
    view->setInnerContainerPosition({0, 0});
    // The content is back at the origin, so the button spans x 10 to 110 and y 10 to 60 again and
    // the tap is inside it.
    touch(TouchPhase::Began, {50, 30});
    touch(TouchPhase::Ended, {50, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollViewStaysInBoundsAndScrollsToAPosition) {
    auto scroll = std::make_unique<ScrollView>();
    scroll->setContentSize({400, 200});
    scroll->setInnerContainerSize({0, 1000}); // vertical: shows the top of the content first
    ScrollView* view = scene().addChild(std::move(scroll));
    // The origin is the bottom-left corner, so showing the top of the content means moving it down
    // by 1000 - 200 = 800.
    EXPECT_EQ(view->innerContainerPosition(), (Vec2{0, -800}));
    view->setInnerContainerPosition({-50, 100});
    // The content is as wide as the view, so x can only be 0, and y is held between -800 and 0,
    // which turns 100 into 0.
    EXPECT_EQ(view->innerContainerPosition(), (Vec2{0, 0}));
    view->scrollTo({0, -400}, 0.5f);
    // 30 frames are exactly the 0.5 s of the scroll, which must land on its target and not near
    // it.
    runFrames(30);
    EXPECT_EQ(view->innerContainerPosition(), (Vec2{0, -400}));
    // Children are clipped to the view: a button scrolled out of it takes no touch.
    int clicks = 0;
    // With the content at y -400 the button lies from -400 to -350, below the view; the tap at y
    // 20 is where it would be without scrolling.
    addButton(*view, {0, 0}, clicks);
    touch(TouchPhase::Began, {50, 20});
    touch(TouchPhase::Ended, {50, 20});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ScrollViewCanLetTouchesThroughToTheScene) {
    auto scroll = std::make_unique<ScrollView>();
    scroll->setContentSize({400, 200});
    scroll->setSwallowTouches(false);
    scene().addChild(std::move(scroll));
    std::vector<Vec2> seen;
    // Returning true from the first callback claims the touch, so its end is delivered to the
    // third one. The two callbacks left empty are not needed here.
    scene().addTouchListener({[&](const Touch& t) {
                                  seen.push_back(t.location);
                                  return true;
                              },
                              {},
                              [&](const Touch& t) { seen.push_back(t.location); },
                              {}});
    touch(TouchPhase::Began, {10, 10});
    touch(TouchPhase::Ended, {12, 10});
    // Both points arrive although the scroll view covers them.
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {12, 10}}));
}
