/*
 * Shows the two overlay requests as full-screen layers added to the running scene. A common base
 * layer blocks touches, builds fills and labels, and holds a fallback callback; the video layer
 * counts down in update(), and the purchase layer waits for a button. Both finish through
 * answer(), which drops the fallback. If the scene removes a layer first, the base destructor
 * queues the fallback instead. With no running scene, the request is answered before the call
 * returns.
 */
#include "engine/platform/SceneSandboxOverlay.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"

#include <cmath>

namespace engine {
namespace {

// In front of anything a scene shows, popups included.
constexpr int overlayZOrder = 100000;
const Color3B cream{255, 246, 226};

// A full-screen layer that answers its request once: through answer(), or, when the scene takes it
// away unanswered, with `unanswered` on the next frame.
class OverlayLayer : public Panel {
public:
    explicit OverlayLayer(std::function<void()> unanswered) : unanswered_(std::move(unanswered)) {
        setContentSize(Stage::shared().visibleSize());
        setPosition(Stage::shared().visibleOrigin());
        setTouchEnabled(true); // nothing behind it takes touches while it is up
    }
    // The layer may be destroyed in the middle of a scene's teardown, so the fallback is queued,
    // not called here. It is moved into the queue and does not need the layer any more.
    ~OverlayLayer() override {
        if (unanswered_) {
            MainThreadQueue::shared().post(std::move(unanswered_));
        }
    }

protected:
    void answer(const std::function<void()>& reply) {
        // Must come before removeFromParent(): the destructor would otherwise find the fallback
        // still set and queue a second answer.
        unanswered_ = nullptr;
        removeFromParent();
        reply();
    }

    // In the layer's own coordinates, which is what the positions of its children are given in.
    Vec2 centre() const { return {contentSize().width / 2, contentSize().height / 2}; }

    // A plain colour behind the other children of `parent` (colour set on a parent would tint them).
    static void addFill(Node& parent, Color3B colour, std::uint8_t opacity = 255) {
        auto fill = std::make_unique<Panel>();
        // The size is copied once, so give the parent its content size before calling this.
        fill->setContentSize(parent.contentSize());
        fill->setBackgroundFilled(true);
        fill->setColor(colour);
        fill->setOpacity(opacity);
        // The negative order puts the fill behind children added with the default order, whichever
        // is added first.
        parent.addChild(std::move(fill), -1);
    }

    TextLabel* addLabel(Node& parent, const std::string& text, float fontSize, Vec2 position) {
        auto label = std::make_unique<TextLabel>(text, fontSize);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(position);
        label->setColor(cream);
        // The parent owns the label; the returned pointer is for further set-up and lasts only as
        // long as the label does.
        return parent.addChild(std::move(label));
    }

private:
    std::function<void()> unanswered_;
};

class VideoLayer : public OverlayLayer {
public:
    // The base class is initialised before the members, so it copies onEnded before the original
    // is moved into onEnded_. The base's copy is the fallback for a video cut short; onEnded_
    // serves the normal end.
    VideoLayer(float seconds, std::function<void()> onEnded)
        : OverlayLayer(onEnded), secondsLeft_(seconds), onEnded_(std::move(onEnded)) {
        setName(SceneSandboxOverlay::videoName);
        addFill(*this, {0, 0, 0});
        addLabel(*this, "Sandbox video", 72, centre() + Vec2{0, 60});
        countdown_ = addLabel(*this, "", 40, centre() - Vec2{0, 60});
        countdown_->setName(SceneSandboxOverlay::countdownName);
        // Sets the first text at once, so the label is not empty until the first update;
        // countdown_ has to be assigned by now.
        showSecondsLeft();
        scheduleUpdate();
    }

    void update(float dt) override {
        secondsLeft_ -= dt;
        // Zero counts as ended: 3 seconds in steps of 0.5 end on the sixth update. A length of
        // zero or less ends on the first.
        if (secondsLeft_ <= 0) {
            answer(onEnded_);
            return;
        }
        showSecondsLeft();
    }

private:
    void showSecondsLeft() {
        // Rounded up so that the text reaches 0 only when no time is left: 2.2 shows 3 and 0.3
        // shows 1. The clamp keeps a negative length from showing a negative number.
        const int whole = static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f)));
        countdown_->setText("The video ends in " + std::to_string(whole) + " s");
    }

    float secondsLeft_;
    std::function<void()> onEnded_;
    TextLabel* countdown_ = nullptr;
};

// Asks about one product over a dimmed scene. The fallback given to the base answers false, so a
// layer removed without a click counts as a refusal; each button replaces that with its own answer
// through answer().
class PurchaseLayer : public OverlayLayer {
public:
    PurchaseLayer(const std::string& product, std::function<void(bool)> onAnswer)
        : OverlayLayer([onAnswer] { onAnswer(false); }) {
        setName(SceneSandboxOverlay::purchaseName);
        // Partly transparent, so the scene stays visible behind the box, unlike the opaque fill of
        // the video.
        addFill(*this, {0, 0, 0}, 170);
        auto box = std::make_unique<Node>();
        box->setContentSize({900, 460});
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(centre());
        Node* panel = addChild(std::move(box));
        addFill(*panel, {52, 70, 110});
        // Half of the box's 900 by 460; the children are placed relative to the box, not the
        // screen. The buttons, 320 wide and centred at x 250 and 650, cover 90 to 410 and 490 to
        // 810, leaving 80 between them.
        const Vec2 middle{450, 230};
        addLabel(*panel, "Sandbox store", 48, middle + Vec2{0, 150});
        addLabel(*panel, "Buy " + product + "?", 44, middle + Vec2{0, 60})
            ->setName(SceneSandboxOverlay::productNameLabel);
        addLabel(*panel, "No real money is charged.", 28, middle - Vec2{0, 10});
        addButton(*panel, SceneSandboxOverlay::confirmName, "Confirm", {86, 168, 84},
                  middle + Vec2{-200, -130}, [this, onAnswer] { answer([onAnswer] { onAnswer(true); }); });
        addButton(*panel, SceneSandboxOverlay::cancelName, "Cancel", {214, 76, 62}, middle + Vec2{200, -130},
                  [this, onAnswer] { answer([onAnswer] { onAnswer(false); }); });
    }

private:
    void addButton(Node& parent, const char* name, const std::string& title, Color3B colour, Vec2 position,
                   std::function<void()> onClick) {
        auto button = std::make_unique<Button>();
        button->setName(name);
        button->setContentSize({320, 110});
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(position);
        button->setTitleText(title);
        button->setTitleFontSize(40);
        button->setTitleColor(cream);
        // Added after setContentSize(), because the fill takes the button's size at this moment.
        addFill(*button, colour);
        button->setClickCallback(std::move(onClick));
        parent.addChild(std::move(button));
    }
};

} // namespace

void SceneSandboxOverlay::playVideo(float seconds, std::function<void()> onEnded) {
    Scene* scene = Stage::shared().runningScene();
    if (!scene) {
        // Runs the callback inside this call, so callers must have their own state ready before
        // asking.
        onEnded();
        return;
    }
    scene->addChild(std::make_unique<VideoLayer>(seconds, std::move(onEnded)), overlayZOrder);
}

void SceneSandboxOverlay::confirmPurchase(const std::string& product, std::function<void(bool)> onAnswer) {
    Scene* scene = Stage::shared().runningScene();
    if (!scene) {
        onAnswer(false);
        return;
    }
    scene->addChild(std::make_unique<PurchaseLayer>(product, std::move(onAnswer)), overlayZOrder);
}

} // namespace engine
