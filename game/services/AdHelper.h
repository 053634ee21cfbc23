#pragma once

#include "engine/platform/RewardedVideoService.h"

#include <functional>
#include <string>

// The one listener of the rewarded-video service. Keeps the energy-video limit (three per window of
// 14440 s) and runs the screen's handler when a video has finished.
class AdHelper : public engine::RewardedVideoListener {
public:
    static AdHelper* getInstance();

    void initAd();
    // Asks for a video of the zone "video"; the screens offer it only while one is available.
    void show();
    bool isAvailableAdsEnergy();
    void useOneAdsForX2Score();

    void onAdColonyChange(const engine::AdInfo& info, bool available) override;
    void onAdColonyReward(const engine::AdInfo& info, const std::string& currencyName, int amount,
                          bool success) override;
    void onAdColonyStarted(const engine::AdInfo& info) override;
    void onAdColonyFinished(const engine::AdInfo& info) override;

    const std::string countAdsKey = "count_ads_x2_score";
    const std::string timeFirstShowKey = "time_first_show_ads_x2_score";
    const int maxAds = 3;
    const int adsWindowSeconds = 14440; // 4 h 0 min 40 s
    bool videoAvailable = false;
    // Installed by the screen that shows a video; the last one installed wins.
    std::function<void()> onVideoFinished;

private:
    AdHelper() = default;
    static AdHelper* instance;
};
