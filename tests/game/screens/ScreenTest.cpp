/*
 * Sets up a small running game for the screen tests, with real assets, silent audio that records
 * its effects, sandbox ads and purchases, and an empty scene. The constructor installs these for
 * the whole process, and the destructor takes the audio out again. Helpers turn node lookups into
 * taps and actions into queued input, which arrives when a frame is stepped.
 */
#include "ScreenTest.h"

#include "engine/base/AssetFiles.h"
#include "engine/platform/PurchaseService.h"
#include "engine/platform/RewardedVideoService.h"
#include "engine/platform/SandboxRewardedVideo.h"
#include "engine/platform/SandboxStore.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/core/Localization.h"
#include "game/popup/findNodeByName.h"
#include "game/services/AdHelper.h"
#include "game/services/IapHelper.h"
#include "tests/game/FreshGame.h"

#include <algorithm>

ScreenTest::ScreenTest() {
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
    auto silent = std::make_unique<engine::SilentAudioEngine>();
    // Kept before ownership moves to the engine, so that clickSounds can read the record later.
    audio = silent.get();
    engine::AudioEngine::install(std::move(silent));
    fresh_game::startScreens();
    core = GameCore::getInstance();
    stash = core->stash.get();
    core->layoutScale = 1;
    core->screenCentre = {960, 540};
    scene = harness.start(std::make_unique<engine::Scene>());
    // Comes after the scene is started, because useServices steps a frame.
    useServices(engine::SandboxAnswer::Approve, engine::SandboxAnswer::Approve);
}

ScreenTest::~ScreenTest() {
    harness.stepFrames(1); // let removed nodes go before the audio player does
    engine::AudioEngine::install(nullptr);
}

void ScreenTest::useServices(engine::SandboxAnswer video, engine::SandboxAnswer store) {
    engine::RewardedVideoService::install(std::make_unique<engine::SandboxRewardedVideo>(video));
    engine::PurchaseService::install(std::make_unique<engine::SandboxStore>(store));
    // AdHelper is shared, so an answer from an earlier service is cleared before the new one is
    // asked; the frame at the end gives the services time to reply.
    AdHelper::getInstance()->videoAvailable = false;
    AdHelper::getInstance()->initAd();
    IapHelper::getInstance()->initIap();
    harness.stepFrames(1);
}

engine::Node& ScreenTest::addResourceBar() {
    const std::string file = std::string(OSTREVAN_TEST_FIXTURES) + "/ResourceBar.csb";
    engine::AssetFiles fixtures(OSTREVAN_TEST_FIXTURES);
    scene->addChild(engine::LayoutReader::parse(fixtures.readText("ResourceBar.csb"), file).root);
    return *scene;
}

void ScreenTest::tapNode(engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    harness.tapAt({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
}

void ScreenTest::tapIn(engine::Node* root, const std::string& name) {
    engine::Node* control = findNodeByName(root, name);
    // A fatal assertion leaves only this function: the calling test goes on without the tap.
    ASSERT_NE(control, nullptr) << name;
    tapNode(*control);
}

void ScreenTest::pressAction(engine::InputAction action) {
    // 1 is the press and 0 the release. Both are queued before the single frame in sendAction,
    // which sets the handler first.
    engine::Stage::shared().queueInput(engine::InputEvent::action(static_cast<int>(action), 1));
    sendAction(action, 0);
}

void ScreenTest::sendAction(engine::InputAction action, int value) {
    engine::Stage::shared().setActionHandler(engine::InputRouter::deliver);
    engine::Stage::shared().queueInput(engine::InputEvent::action(static_cast<int>(action), value));
    harness.stepFrames(1);
}

std::string ScreenTest::focusedName() {
    const engine::Widget* focused = engine::FocusNavigator::shared().focused();
    return focused != nullptr ? focused->name() : "";
}

int ScreenTest::clickSounds() const {
    const auto played = audio->effectsPlayed();
    // Counts over the whole record, so a test interested in one step compares with a count taken
    // before it.
    return static_cast<int>(std::count(played.begin(), played.end(), "Sounds/click.mp3"));
}
