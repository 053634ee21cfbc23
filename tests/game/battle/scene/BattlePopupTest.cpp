/*
 * Builds and takes down the running scene for the dialog tests. The constructor installs assets,
 * texts, silent audio and an approving video sandbox, in an order that lets each step find what it
 * needs; the destructor removes the audio last.
 */
#include "BattlePopupTest.h"

#include "engine/base/AssetFiles.h"
#include "engine/platform/RewardedVideoService.h"
#include "engine/platform/SandboxRewardedVideo.h"
#include "game/core/Localization.h"
#include "game/services/AdHelper.h"

#include <algorithm>

BattlePopupTest::BattlePopupTest() {
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    Localization::setLoadFileFunction(
        [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
    auto silent = std::make_unique<engine::SilentAudioEngine>();
    // The raw pointer is taken before the move, since install() takes over the ownership;
    // clickSounds() reads through it.
    audio = silent.get();
    engine::AudioEngine::install(std::move(silent));
    core = GameCore::getInstance();
    stash = core->stash.get();
    core->layoutScale = 1;
    core->screenCentre = {960, 540};
    scene = harness.start(std::make_unique<engine::Scene>());
    engine::RewardedVideoService::install(
        std::make_unique<engine::SandboxRewardedVideo>(engine::SandboxAnswer::Approve));
    // The service has to be installed before the helper starts up on it.
    AdHelper::getInstance()->initAd();
    harness.stepFrames(1); // the sandbox reports its video on the next frame
}

BattlePopupTest::~BattlePopupTest() {
    harness.stepFrames(1); // let removed nodes go before the audio player does
    engine::AudioEngine::install(nullptr);
}

int BattlePopupTest::clickSounds() const {
    const auto played = audio->effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "Sounds/click.mp3"));
}
