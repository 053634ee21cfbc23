#pragma once

#include <memory>
#include <string>

namespace engine {

// What the rewarded-video service tells about an ad: the configured name of its zone.
struct AdInfo {
    std::string name;
};

// The one listener of the rewarded-video service; every call arrives on the main thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onAdColonyChange(const AdInfo& info, bool available) = 0;
    virtual void onAdColonyReward(const AdInfo& info, const std::string& currencyName, int amount,
                                  bool success) = 0;
    virtual void onAdColonyStarted(const AdInfo& info) = 0;
    virtual void onAdColonyFinished(const AdInfo& info) = 0;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual void init(RewardedVideoListener* listener) = 0;
    virtual void show(const std::string& zone) = 0;

    // The installed service; the desktop stand-in until another is installed.
    static RewardedVideoService& shared();
    static void install(std::unique_ptr<RewardedVideoService> service);
};

} // namespace engine
