#include "game/services/AdHelper.h"

#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"
#include "game/media/SoundHelper.h"

#include <cstdlib>

namespace {

const std::string videoZone = "video";

} // namespace

AdHelper* AdHelper::instance = nullptr;

AdHelper* AdHelper::getInstance() {
    if (!instance) {
        instance = new AdHelper();
    }
    return instance;
}

void AdHelper::initAd() {
    engine::RewardedVideoService::shared().init(this);
}

void AdHelper::show() {
    engine::RewardedVideoService::shared().show(videoZone);
}

bool AdHelper::isAvailableAdsEnergy() {
    auto& settings = engine::SettingsStore::shared();
    const auto now = engine::WallClock::current().now();
    const std::int64_t windowStart = settings.getInt64(timeFirstShowKey, now);
    // Absolute on purpose: a clock moved back by a whole window refills the counter too.
    if (std::llabs(windowStart - now) >= adsWindowSeconds) {
        settings.setInt(countAdsKey, maxAds);
    }
    if (!videoAvailable) {
        return false;
    }
    return settings.getInt(countAdsKey, maxAds) >= 1;
}

void AdHelper::useOneAdsForX2Score() {
    auto& settings = engine::SettingsStore::shared();
    const int left = settings.getInt(countAdsKey, maxAds);
    if (left == maxAds) {
        settings.setInt64(timeFirstShowKey, engine::WallClock::current().now());
    }
    settings.setInt(countAdsKey, left - 1);
}

void AdHelper::onAdColonyChange(const engine::AdInfo& info, bool available) {
    if (info.name == videoZone) {
        videoAvailable = available;
    }
}

void AdHelper::onAdColonyReward(const engine::AdInfo&, const std::string&, int, bool) {
    // The reward is paid when the video has finished, by the screen that asked for it.
}

void AdHelper::onAdColonyStarted(const engine::AdInfo&) {
    SoundHelper::getInstance()->setMusicState(false);
}

void AdHelper::onAdColonyFinished(const engine::AdInfo&) {
    SoundHelper::getInstance()->setMusicState(true);
    if (onVideoFinished) {
        // A copy: the handler may install another handler or empty the slot while it runs.
        auto handler = onVideoFinished;
        handler();
    }
}
